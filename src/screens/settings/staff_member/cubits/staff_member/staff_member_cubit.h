#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJsonObject>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "screens/settings/staff_member/cubits/staff_member/staff_list_model.h"
#include "screens/settings/staff_member/cubits/staff_member/staff_member_state.h"

// The chosen shop's staff members: loaded at creation, reloaded on the staff events, and
// the active members reordered by dragging.
class StaffMemberCubit : public CubitMixin<StaffMemberState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the staff screens")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    // The active members (draggable) and the archived ones.
    Q_PROPERTY(StaffListModel* active READ active CONSTANT)
    Q_PROPERTY(StaffListModel* archived READ archived CONSTANT)
public:
    static inline const QString kMovedText = QStringLiteral("Staff is moved successfully!");
    static inline const QString kMoveFailedText = QStringLiteral("Cannot move staff");

    explicit StaffMemberCubit(QObject* parent = nullptr);

    bool isLoading() const { return state().isLoading; }
    int count() const { return static_cast<int>(state().staffs.size()); }
    StaffListModel* active() { return &m_active; }
    StaffListModel* archived() { return &m_archived; }

    struct LoadOptions {
        bool bgFetch = false;
        bool isNew = false;
        std::optional<QString> staffId;
    };
    // Loads the list (a "Staff" login: its own record only) and emits it. An answer that
    // a newer load overtook is dropped.
    QCoro::Task<> getStaffs(LoadOptions options);

    // Moves one active member from oldIndex to the target and saves the order.
    void reOrderStaff(int oldIndex, int target);
    // A row dropped: the indexes as the list counts them before the removal. Runs behind
    // the read-only guard.
    Q_INVOKABLE void onDrop(int oldIndex, int newIndex);

    // A drag picked up the row: a heavy pulse, except for the first row.
    Q_INVOKABLE void dragStarted(int index);
    // The gap (0..count) that a dragged row's centre falls in, in list coordinates.
    Q_INVOKABLE static int gapIndex(qreal centreY, qreal rowHeight, int count);

    // Where a dropped row lands: one less than the new index when moving down.
    static int dropTarget(int oldIndex, int newIndex);
    // Each member's id mapped to its position (active members first, archived after).
    static QJsonObject orderMap(const QList<StaffModel>& staffs);
    // The first member with this id moved to the front (unchanged when none matches).
    static QList<StaffModel> filterNewItemFirst(QList<StaffModel> staffs, const QString& id);

protected:
    void onClose() override;

private:
    QCoro::Task<QList<StaffModel>> loadOwnRecord();
    QCoro::Task<QList<StaffModel>> loadAll();
    QCoro::Task<> saveOrder(QJsonObject order);
    void publish();

    StaffListModel m_active;
    StaffListModel m_archived;
    EventBus::Subscription m_events;
    quint64 m_generation = 0;
};
