#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "core/base/cubit_mixin.h"

class QQuickItem;

// The audience filters of a campaign; none means the filter is not set.
struct FilterCampaignState {
    std::optional<int> moreThanDay;
    std::optional<int> moreThanPoint;
    // Birthday months 1 to 12 in the order chosen.
    std::optional<QList<int>> months;

    friend bool operator==(const FilterCampaignState&, const FilterCampaignState&) = default;
};

// The filter kinds, in the order the add menu lists them.
enum class FilterType { lastVisit, moreThanPoints, birthDay };

// The campaign editor's filters, with the filter view's month list and its popovers.
class FilterCampaignCubit : public CubitMixin<FilterCampaignState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the campaign details")
    Q_PROPERTY(QString lastVisitChip READ lastVisitChip NOTIFY stateChanged)
    Q_PROPERTY(QString pointsChip READ pointsChip NOTIFY stateChanged)
    Q_PROPERTY(QString birthdayChip READ birthdayChip NOTIFY stateChanged)
    // The add menu's entries: {title, active}, in filter order.
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY stateChanged)
    // The birthday popover's rows: {name, selected}, January to December.
    Q_PROPERTY(QVariantList monthRows READ monthRows NOTIFY viewMonthsChanged)
    Q_PROPERTY(QString daysText READ daysText NOTIFY stateChanged)
public:
    explicit FilterCampaignCubit(QObject* parent = nullptr);

    void onChangeBirthdayList(const std::optional<QList<int>>& months);
    void onChangeMoreThanPoint(std::optional<int> points);
    void onChangeMoreThanDay(std::optional<int> days);

    // Chip texts; empty while the filter is not set.
    QString lastVisitChip() const;
    QString pointsChip() const;
    QString birthdayChip() const;
    QVariantList menuEntries() const;
    QVariantList monthRows() const;
    // The last-visit field's first text: the current value, empty when none.
    QString daysText() const;

    // The chips' close icons: 0 last visit, 1 points, 2 birthday.
    Q_INVOKABLE void clearFilter(int type);
    // The filter view was tapped: the add menu opens next to `anchor`.
    Q_INVOKABLE void openMenu(QQuickItem* anchor);
    // A tap on an active menu entry: the menu closes with it, its own popover opens.
    Q_INVOKABLE void openFilter(int type, QQuickItem* anchor);
    // "Done" of the last-visit and points popovers with the field's text.
    Q_INVOKABLE void doneDays(const QString& text);
    Q_INVOKABLE void donePoints(const QString& text);
    // A month row of the birthday popover (1-12): removed when chosen, else appended.
    Q_INVOKABLE void toggleMonth(int month);
    // A number field of a filter popover was tapped.
    Q_INVOKABLE void numberFieldTapped();

    const QList<int>& viewMonths() const { return m_viewMonths; }
    // The birthday popover starts from a copy of the chosen months.
    void resetViewMonths();

Q_SIGNALS:
    void viewMonthsChanged();

private:
    // The filter view's own month list; every change is handed to the filters.
    QList<int> m_viewMonths;
};
