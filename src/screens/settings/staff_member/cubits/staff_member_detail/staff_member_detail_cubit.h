#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QVariantList>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "screens/settings/staff_member/cubits/enter_staff_info/staff_update_target.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_argument.h"

class UploadImageNotifier;

// One staff record: the member shown and whether a foreground load runs.
struct StaffMemberDetailState {
    bool isLoading = false;
    std::optional<StaffModel> staff;

    friend bool operator==(const StaffMemberDetailState&, const StaffMemberDetailState&) = default;
};

// Loads one staff member and carries out the record's own actions: archive, re-activate
// and (on a phone) the photo. Reloads on SaveStaffSuccessfullyEvent.
class StaffMemberDetailCubit : public CubitMixin<StaffMemberDetailState>, public StaffUpdateTarget {
    Q_OBJECT
    Q_INTERFACES(StaffUpdateTarget)
    QML_ELEMENT
    QML_UNCREATABLE("Made by the staff record")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasStaff READ hasStaff NOTIFY stateChanged)
    Q_PROPERTY(QVariant staff READ staffValue NOTIFY stateChanged)
    // The member handed to the tablet sections: the loaded member, replaced by the member
    // of each UpdateStaffMemberEvent without a notice (the shown section stays as it is;
    // the next section opened takes it). Notifies when a load brings another member. The
    // record's own state (its header) takes the updated member too.
    Q_PROPERTY(QVariant sectionStaff READ sectionStaff NOTIFY sectionStaffChanged)
    Q_PROPERTY(QString staffId READ staffIdText NOTIFY stateChanged)
    Q_PROPERTY(QString fullName READ fullName NOTIFY stateChanged)
    Q_PROPERTY(QString firstName READ firstName NOTIFY stateChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY stateChanged)
    Q_PROPERTY(bool isArchived READ isArchived NOTIFY stateChanged)
    // Whether the archive control is offered (a member is shown and the role is not "Staff").
    Q_PROPERTY(bool canArchive READ canArchive NOTIFY stateChanged)
    // The sections offered: [{tab (index in the full list), label}].
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(bool openWorkingHours READ openWorkingHours CONSTANT)
public:
    static inline const QString kArchivedText = QStringLiteral("Archive staff successfully");
    static inline const QString kArchiveFailedText = QStringLiteral("Archive staff failed");
    static inline const QString kReActivatedText = QStringLiteral("Re-Activate staff success");
    static inline const QString kReActivateFailedText = QStringLiteral("Re-Activate staff failed");
    static inline const QString kAvatarText = QStringLiteral("Update avatar successfully");
    static inline const QString kAvatarFailedText = QStringLiteral("Cannot update staff");

    explicit StaffMemberDetailCubit(StaffMemberDetailArgument argument, QObject* parent = nullptr);

    bool isLoading() const { return state().isLoading; }
    bool hasStaff() const { return state().staff.has_value(); }
    QVariant staffValue() const;
    QVariant sectionStaff() const;
    QString staffIdText() const;
    QString fullName() const;
    QString firstName() const;
    QString avatar() const;
    bool isArchived() const;
    bool canArchive() const;
    static QVariantList tabs();
    bool openWorkingHours() const { return m_argument.openWorkingHours; }
    const StaffMemberDetailArgument& argument() const { return m_argument; }

    QCoro::Task<> getStaffDetail(std::optional<QString> id, bool bgFetch = false);
    void onUpdateStaff(const StaffModel& staff) override;
    // The archive control: the confirmation, then the gate, then archive or re-activate.
    Q_INVOKABLE void archivePressed();
    // The tablet header's avatar control reports its picture (undefined: none): posted as
    // PickImageEvent for the details form, which saves it.
    Q_INVOKABLE void reportAvatar(const QVariant& address);
    // The phone title's picker reported a successful pick: saves the notifier's first
    // picture (none after "Delete"); when that is not saved, the notifier shows the stored
    // picture again.
    Q_INVOKABLE void saveAvatarFrom(QObject* uploadImageNotifier);
    // The argument member's picture, which seeds the phone title.
    Q_INVOKABLE QString initialAvatar() const {
        return m_argument.staff.avatar.value_or(QString());
    }
    QCoro::Task<bool> archiveStaff(StaffModel staff);
    QCoro::Task<bool> reActivateStaff(StaffModel staff);
    // Saves a new picture address (none: no picture). True when the service kept it.
    QCoro::Task<bool> onUpdateAvatar(std::optional<QString> address);

Q_SIGNALS:
    // A phone record closes itself after an archive or re-activation.
    void closeRequested();
    void sectionStaffChanged();

protected:
    void onClose() override;

private:
    QCoro::Task<> runAvatarSave(std::optional<QString> address,
                                QPointer<UploadImageNotifier> notifier);
    QCoro::Task<> runArchiveAction();
    QCoro::Task<bool> changeStatus(StaffModel staff, bool archive);

    StaffMemberDetailArgument m_argument;
    EventBus::Subscription m_events;
    EventBus::Subscription m_updates;
    std::optional<StaffModel> m_sectionStaff;
    quint64 m_generation = 0;
    bool m_workingHoursOpened = false;
};
