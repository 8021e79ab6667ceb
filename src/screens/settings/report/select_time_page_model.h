#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "screens/settings/report/select_time_args.h"

// What the range picker shows: the chosen type and the custom start and end.
struct SelectTimeViewState {
    TimeType type = TimeType::today;
    QDateTime start;
    QDateTime end;

    friend bool operator==(const SelectTimeViewState&, const SelectTimeViewState&) = default;
};

// The range picker ("/selectTimePage"): eight range types, the custom dates with their
// bounds (start from 1 January 1900 to today, end from the start to today), and "Save",
// which closes the page with the range computed at that moment.
class SelectTimePageModel : public CubitMixin<SelectTimeViewState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY stateChanged)
    Q_PROPERTY(bool isCustom READ isCustom NOTIFY stateChanged)
    // The custom dates as "EEE, MMM dd, yyyy".
    Q_PROPERTY(QString startText READ startText NOTIFY stateChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY stateChanged)
    // What the page closed with (none until "Save").
    Q_PROPERTY(QVariant result READ result NOTIFY stateChanged)
public:
    explicit SelectTimePageModel(SelectTimeArgs current, QObject* parent = nullptr);

    QStringList labels() const;
    int selectedIndex() const;
    bool isCustom() const { return state().type == TimeType::custom; }
    QString startText() const;
    QString endText() const;
    QVariant result() const { return m_result; }

    static QDate earliestStart() { return QDate(1900, 1, 1); }
    // Today on the device's clock.
    static QDate latestDay();

    Q_INVOKABLE void select(int index);
    // A day from the date dialogs; days outside their bounds change nothing.
    Q_INVOKABLE void pickStartDate(const QDate& day);
    Q_INVOKABLE void pickEndDate(const QDate& day);
    // The month calendar for the start or the end; its pick goes to pickStartDate or
    // pickEndDate, closing it without a pick changes nothing.
    Q_INVOKABLE void openStartPicker();
    Q_INVOKABLE void openEndPicker();
    // Closes the page with the range of the chosen type.
    Q_INVOKABLE void save();

    // Opens the picker on `current`; the chosen range, or none when left without "Save".
    static QCoro::Task<std::optional<SelectTimeArgs>> navigated(SelectTimeArgs current);

private:
    QCoro::Task<> pickWithDialog(bool start);

    QVariant m_result;
};
