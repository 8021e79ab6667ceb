#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "models/staff/staff_model.h"
#include "screens/settings/staff_member/cubits/enter_staff_info/enter_staff_info_state.h"
#include "screens/settings/staff_member/cubits/enter_staff_info/staff_update_target.h"
#include "utils/text_editing_controller.h"

// The staff details form: creates a member (none given) or updates the given record.
// Holds the five texts, the picked avatar (from PickImageEvent) and the switches; saves on
// SaveStaffEvent (the phone pages) or from the tablet's own Save.
class EnterStaffInfoCubit : public CubitMixin<EnterStaffInfoState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the details form")
    Q_PROPERTY(TextEditingController* name READ name CONSTANT)
    Q_PROPERTY(TextEditingController* notes READ notes CONSTANT)
    Q_PROPERTY(TextEditingController* email READ email CONSTANT)
    Q_PROPERTY(TextEditingController* phone READ phone CONSTANT)
    Q_PROPERTY(TextEditingController* bufferTime READ bufferTime CONSTANT)
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(bool isBookingOnline READ isBookingOnline NOTIFY stateChanged)
    Q_PROPERTY(bool isAllowLogin READ isAllowLogin NOTIFY stateChanged)
    // The message under each input (the first error of that input at the last fill or
    // save attempt), "" for none.
    Q_PROPERTY(QString nameError READ nameError NOTIFY shownErrorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY shownErrorsChanged)
    Q_PROPERTY(QString notesError READ notesError NOTIFY shownErrorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY shownErrorsChanged)
    Q_PROPERTY(QString bufferTimeError READ bufferTimeError NOTIFY shownErrorsChanged)
    // True from a Save's first tap until its answer: further taps are ignored.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // False once a save went through and nothing changed since: Save then does nothing.
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    // The phone field's prefix code (without "+") and its formatter's code (undefined
    // for a new member).
    Q_PROPERTY(QString phonePrefix READ phonePrefix CONSTANT)
    Q_PROPERTY(QVariant formatterCode READ formatterCode CONSTANT)
    Q_PROPERTY(bool showCancel READ showCancel CONSTANT)
public:
    static inline const QString kNameRequired = QStringLiteral("Please enter name");
    static inline const QString kEmailInvalid = QStringLiteral("Email invalid");
    static inline const QString kPhoneInvalid = QStringLiteral("Phone invalid");
    static inline const QString kBufferTimeInvalid =
        QStringLiteral("Buffer time must be a whole number of minutes");
    static inline const QString kCreated = QStringLiteral("Add user successfully");
    static inline const QString kUpdated = QStringLiteral("Update user successfully");
    static inline const QString kCreateFailed = QStringLiteral("Cannot create new staff");
    static inline const QString kUpdateFailed = QStringLiteral("Cannot update staff");

    using DoneStep = std::function<void(const StaffModel&)>;

    explicit EnterStaffInfoCubit(std::optional<StaffModel> staff, QObject* parent = nullptr);

    TextEditingController* name() { return &m_name; }
    TextEditingController* notes() { return &m_notes; }
    TextEditingController* email() { return &m_email; }
    TextEditingController* phone() { return &m_phone; }
    TextEditingController* bufferTime() { return &m_bufferTime; }
    bool isNew() const { return !m_staff.has_value(); }
    bool isBookingOnline() const { return state().isBookingOnline; }
    bool isAllowLogin() const { return state().isAllowLogin; }
    QString nameError() const { return shownError(EnterInfoEnum::name); }
    QString phoneError() const { return shownError(EnterInfoEnum::phone); }
    QString notesError() const { return shownError(EnterInfoEnum::notes); }
    QString emailError() const { return shownError(EnterInfoEnum::email); }
    QString bufferTimeError() const { return shownError(EnterInfoEnum::bufferTime); }
    bool saving() const { return m_saving; }
    bool canSave() const { return !m_savedForm || *m_savedForm != formValues(); }
    QString phonePrefix() const;
    QVariant formatterCode() const;
    bool showCancel() const;
    const std::optional<StaffModel>& staff() const { return m_staff; }
    const std::optional<QString>& pickedAvatar() const { return m_pickedAvatar; }

    Q_INVOKABLE void onChangeBookingOnline(bool value);
    Q_INVOKABLE void onChangeStaffLogin(bool value);
    // The change check: posts ActiveButtonEvent with whether anything differs.
    Q_INVOKABLE void listener();
    // Validates and saves; the done step runs after a successful save. True when saved.
    // A call while a save is running, or after a save with nothing changed since, is
    // ignored (false).
    QCoro::Task<bool> onSave(DoneStep done);

    // The member's whole name as the form shows it: the record's full name, else its
    // first and last names joined by a blank.
    static QString wholeName(const StaffModel& staff);
    // The first and last names of a typed whole name. The stored last name stays while
    // the text still ends with it; otherwise the text is split at its first blank.
    static std::pair<QString, QString> splitName(const QString& text, const QString& storedLast);

    // The tablet form's buttons. Save: the read-only guard, the gate, then the save, whose
    // done step emits finished() when the view has a done step of its own, else closes
    // the route.
    Q_INVOKABLE void tabletSavePressed(bool viewHasDoneStep);
    Q_INVOKABLE void tabletCancelPressed();
    // The phone pages' actions. "Create" posts SaveStaffEvent with no guard; "Save" runs
    // the gate, then the read-only guard, then posts it; the saved member goes to the
    // record (a StaffUpdateTarget) given.
    Q_INVOKABLE void createPressed();
    Q_INVOKABLE void phoneSavePressed(QObject* record);

Q_SIGNALS:
    void shownErrorsChanged();
    void savingChanged();
    void canSaveChanged();
    // The tablet Save's done step, for a view that was given one.
    void finished();

protected:
    void onClose() override;

private:
    // What the user can change on the form, to tell whether it changed since a save.
    struct FormValues {
        QString name, notes, email, phone, bufferTime;
        bool isBookingOnline = false;
        bool isAllowLogin = false;
        friend bool operator==(const FormValues&, const FormValues&) = default;
    };
    FormValues formValues() const;
    void fill();
    QString shownError(EnterInfoEnum input) const;
    void setShownErrors(QList<EnterErrorModel> errors);
    // Drops the shown errors whose input now passes its rule.
    void dropMendedErrors();
    void setSaving(bool saving);
    // The validation and the request of one save.
    QCoro::Task<bool> save(DoneStep done);
    // Marks the form busy and asks the gate for an edit of the details; true when it passed.
    static QCoro::Task<bool> busyThroughGate(QPointer<EnterStaffInfoCubit> self);
    static QCoro::Task<> gatedTabletSave(QPointer<EnterStaffInfoCubit> self, bool viewHasDoneStep);
    static QCoro::Task<> gatedPhoneSave(QPointer<EnterStaffInfoCubit> self,
                                        QPointer<QObject> target);
    QList<EnterErrorModel> validate() const;
    StaffModel createBody() const;
    StaffModel updateBody() const;
    QString storedNationalNumber() const;

    std::optional<StaffModel> m_staff;
    TextEditingController m_name;
    TextEditingController m_notes;
    TextEditingController m_email;
    TextEditingController m_phone;
    TextEditingController m_bufferTime;
    std::optional<QString> m_pickedAvatar;
    QList<EnterErrorModel> m_shownErrors;
    bool m_saving = false;
    // The form as it was at the last successful save; none before one.
    std::optional<FormValues> m_savedForm;
    bool m_canSave = true;
    // A save request is running (a second SaveStaffEvent meanwhile is ignored).
    bool m_inFlight = false;
    EventBus::Subscription m_pickImage;
    EventBus::Subscription m_saveStaff;
};

// The holder of a form that a view makes itself (the tablet panes): a new
// EnterStaffInfoCubit for each member handed in (none: a new member), closed when the
// next comes or the view goes.
class EnterStaffInfoHolder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A StaffModel, or undefined for a new member. Set once the view knows it.
    Q_PROPERTY(QVariant staff READ staff WRITE setStaff NOTIFY cubitChanged)
    Q_PROPERTY(EnterStaffInfoCubit* cubit READ cubit NOTIFY cubitChanged)
public:
    using QObject::QObject;
    ~EnterStaffInfoHolder() override;

    QVariant staff() const { return m_staff; }
    void setStaff(const QVariant& staff);
    EnterStaffInfoCubit* cubit() const { return m_cubit.get(); }
    // Makes the form for a new member (a view with no member to hand in).
    Q_INVOKABLE void makeNew();

Q_SIGNALS:
    void cubitChanged();

private:
    void replace(std::optional<StaffModel> staff);

    QVariant m_staff;
    std::unique_ptr<EnterStaffInfoCubit> m_cubit;
};
