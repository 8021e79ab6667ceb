#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <functional>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/staff/staff_model.h"
#include "screens/settings/staff_member/cubits/time_off/staff_time_off_state.h"
#include "screens/settings/staff_member/cubits/time_off/time_off_list_model.h"

class QQuickItem;

// A staff member's time off on a tablet, in pages of 20 (newest created first): the
// list, the editor for a new or an existing entry, delete without confirmation. Every
// operation does nothing without the member's service id (StaffModel::staffId).
class StaffTimeOffCubit : public CubitMixin<StaffTimeOffState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the time-off tab")
    Q_PROPERTY(TimeOffListModel* list READ list CONSTANT)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY stateChanged)
public:
    static constexpr int kPageSize = 20;

    // Emits the initial state and loads the first page at once.
    explicit StaffTimeOffCubit(StaffModel staff, QObject* parent = nullptr);

    TimeOffListModel* list() { return &m_list; }
    bool isFinished() const { return state().isFinished; }
    QString staffId() const { return m_staff.staffId().value_or(QString()); }

    // Page 0, replacing the list.
    QCoro::Task<> getTimeOff();
    // The next page, appended; true when a page arrived.
    QCoro::Task<bool> loadMore();
    // Creates a time off of whole shop days through TimeOffRepo (conflict check included),
    // then reloads the list and runs `after`. Not awaited.
    void addTimeOff(const QDateTime& first, const QDateTime& last, std::function<void()> after);
    QCoro::Task<> updateTimeOff(std::function<void()> after, QDateTime first, QString id,
                                std::optional<int> interval, std::optional<QString> note,
                                std::optional<QString> onDay, QDateTime last,
                                std::optional<QString> type);
    QCoro::Task<> deleteTimeOff(QString id);

    // The list's scroll position: asks for the next page while the footer is in view
    // and the list is not finished (also while the list is empty).
    Q_INVOKABLE void onScrolled(double contentY, double viewHeight, double contentHeight,
                                double footerHeight);
    // "Time off +": the read-only check and the gate, then the editor in a popover.
    Q_INVOKABLE void addPressed(QQuickItem* anchor);
    // A card: the same two gates, then the editor for that entry as a dialog.
    Q_INVOKABLE void openPressed(int row);
    // The card's delete icon: the two gates, then the delete at once.
    Q_INVOKABLE void deletePressed(int row);

    static inline const QString kUpdateFailedText =
        QStringLiteral("Update time off failed,\nPlease try again!");

private:
    void gated(std::function<void()> action);
    void maybeLoadMore();
    QCoro::Task<> openEditor(std::optional<TimeOffDTO> record, QQuickItem* anchor);
    static QCoro::Task<> reloadThen(QPointer<StaffTimeOffCubit> self, std::function<void()> after);
    void apply(StaffTimeOffState next);

    StaffModel m_staff;
    TimeOffListModel m_list;
    bool m_footerInView = false;
    bool m_loadingMore = false;
};
