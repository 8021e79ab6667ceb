#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "screens/settings/staff_member/cubits/staff_member/staff_member_cubit.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_cubit.h"

// The right pane of the tablet staff screen.
enum class ModifyStaffViewType { none, add, edit };

struct StaffMemberScreenState {
    std::optional<StaffModel> selected;
    ModifyStaffViewType mode = ModifyStaffViewType::none;

    friend bool operator==(const StaffMemberScreenState&, const StaffMemberScreenState&) = default;
};

// The staff screen ("/staffMember"): the list's holder, the selected member and the
// pane mode, the pending staff id (consumed once) and the "open at Working Hours" flag.
// On a tablet the selected member's record holder lives here while the member stays
// selected.
class StaffMemberScreenModel : public CubitMixin<StaffMemberScreenState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the staff route")
    Q_PROPERTY(StaffMemberCubit* list READ list CONSTANT)
    // 0 none (the introduction), 1 add (the new-member form), 2 edit (the record).
    Q_PROPERTY(int mode READ mode NOTIFY stateChanged)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY stateChanged)
    Q_PROPERTY(StaffMemberDetailCubit* record READ record NOTIFY recordChanged)
    Q_PROPERTY(bool isStaffRole READ isStaffRole CONSTANT)
    Q_PROPERTY(bool isWorkingHour READ isWorkingHour CONSTANT)
public:
    StaffMemberScreenModel(std::optional<QString> staffId, bool isWorkingHour,
                           QObject* parent = nullptr);

    StaffMemberCubit* list() { return &m_list; }
    int mode() const { return static_cast<int>(state().mode); }
    QString selectedId() const;
    StaffMemberDetailCubit* record() const { return m_record.data(); }
    bool isStaffRole() const;
    bool isWorkingHour() const { return m_isWorkingHour; }
    const std::optional<QString>& pendingId() const { return m_pendingId; }

    // A member tapped (an invalid value: none). Tablet: selects it; phone: opens its page.
    Q_INVOKABLE void select(const QVariant& staff);
    // "Add Staff Member" / the add icon: the read-only guard, the gate, then the form.
    Q_INVOKABLE void addStaff();
    // The tablet's new-member form ended (saved): back to the introduction.
    Q_INVOKABLE void closeAddForm();

protected:
    void onClose() override;

private:
    void onSelectedStaff(const std::optional<StaffModel>& staff);
    void onListChanged();
    void openPhoneRecord(const StaffModel& staff, bool openWorkingHours);
    void setRecordFor(const std::optional<StaffModel>& staff, bool openWorkingHours);

Q_SIGNALS:
    void recordChanged();

private:
    StaffMemberCubit m_list;
    std::optional<QString> m_pendingId;
    bool m_isWorkingHour;
    QPointer<StaffMemberDetailCubit> m_record;
    EventBus::Subscription m_events;
};
