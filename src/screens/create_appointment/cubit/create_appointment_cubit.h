#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include <QtQml/qqmlregistration.h>

#include "core/base/cubit_mixin.h"
#include "models/appointment/appointment_model.h"
#include "models/customer/visit_customer_model.h"
#include "models/staff/staff_model.h"
#include "screens/create_appointment/cubit/create_appointment_state.h"
#include "screens/create_appointment/cubit/sent_booking.h"

class ReviewApiClient;
class PlatformPlumeoAIClient;

// The booking form's logic, for creating an appointment and for editing one: the
// customer, the service lines, the start, the two notes, validation and the save.
//
// The services loaded for a staff member are kept here by staff id, not in the line's
// staff record, so loading them never makes a line differ from its baseline.
class CreateAppointmentCubit : public CubitMixin<CreateAppointmentState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the booking routes and the side panel")
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT)
    Q_PROPERTY(QString aptNote READ aptNote WRITE setAptNote NOTIFY notesChanged)
    Q_PROPERTY(QString customerNote READ customerNote WRITE setCustomerNote NOTIFY notesChanged)
    // False while the customer's stored note is unknown (loading or failed).
    Q_PROPERTY(bool customerNoteKnown READ customerNoteKnown NOTIFY notesChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY formChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingService READ isLoadingService NOTIFY stateChanged)
    Q_PROPERTY(bool showBlockTime READ showBlockTime NOTIFY stateChanged)
    Q_PROPERTY(bool isAddCustomer READ isAddCustomer NOTIFY stateChanged)
    Q_PROPERTY(bool isPop READ isPop NOTIFY stateChanged)
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY stateChanged)
    Q_PROPERTY(QVariant customerValue READ customerValue NOTIFY stateChanged)
    // What the customer card shows: "name", "phone", "phoneCode", "email", "lastVisit",
    // "customerId", "points", "emailVerified", "phoneVerified".
    Q_PROPERTY(QVariantMap customerCard READ customerCard NOTIFY stateChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY stateChanged)
    Q_PROPERTY(QVariant startDate READ startDate NOTIFY stateChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY stateChanged)
    Q_PROPERTY(QVariant selectedTime READ selectedTime NOTIFY stateChanged)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(QString staffName READ staffName CONSTANT)
    Q_PROPERTY(QString pendingCustomerText READ pendingCustomerText NOTIFY stateChanged)
    // Counts the staff service lists loaded, so that views asking lineHasServices rebind.
    Q_PROPERTY(int servicesRevision READ servicesRevision NOTIFY servicesLoaded)
public:
    struct Options {
        std::optional<AppointmentModel> apt;
        std::function<void()> dismiss;
        bool isAgenda = false;
        std::optional<int> totalTime;
    };

    static inline const QString kCreated = QStringLiteral("Created appointment successfully");
    static inline const QString kUpdated = QStringLiteral("Updated appointment successfully");
    static inline const QString kFailed = QStringLiteral("Something went wrong, please try again!");
    // A save whose answer was lost and whose day could not be read back either.
    static inline const QString kUnconfirmed = QStringLiteral(
        "Could not confirm that the appointment was saved, please check your connection and "
        "try again!");
    static inline const QString kNoService =
        QStringLiteral("There is no service to update the appointment");

    CreateAppointmentCubit(std::unique_ptr<ReviewApiClient> client, std::optional<QDateTime> date,
                           StaffModel staff, Options options, QObject* parent = nullptr);
    ~CreateAppointmentCubit() override;

    // What the view does when it starts: the note, the first load, the visit record.
    Q_INVOKABLE void start();

    QCoro::Task<> getDetailStaff(std::optional<StaffModel> member = std::nullopt);
    QCoro::Task<> getLastVisit(QString customerId);
    QCoro::Task<> showServiceDialog();

    void selectService(const ServiceModel& service, int index);
    Q_INVOKABLE void addMore();
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void changeLabel(int index, const QString& label);
    Q_INVOKABLE void onChangedProductTime(int minutes, int index);
    QCoro::Task<> onSelectStaff(StaffModel member, int index);
    Q_INVOKABLE void onChangedDate(const QDateTime& day);
    Q_INVOKABLE void onChangedTime(int hour, int minute);
    QCoro::Task<> selectCustomer(CustomerModel customer);
    void addCustomer(const QString& text);
    void completeAddCustomer(std::optional<CustomerModel> customer);
    Q_INVOKABLE void removeCustomer();
    // The card's points dialog changed the customer's total.
    Q_INVOKABLE void setCustomerPoints(int points);
    Q_INVOKABLE void showCreateBlock();
    Q_INVOKABLE void dismissCreate();
    QCoro::Task<> onSubmit();

    // The view's entries (fire and forget).
    Q_INVOKABLE void submit();
    Q_INVOKABLE void pickService(int index);
    Q_INVOKABLE void pickServiceFor(const QVariant& service, int index);
    Q_INVOKABLE void pickStaffFor(const QVariant& member, int index);
    Q_INVOKABLE void chooseCustomer(const QVariant& customer);
    Q_INVOKABLE void customerAdded(const QVariant& customer);
    // The customer picker; its add row passes the add-customer gate.
    Q_INVOKABLE void pickCustomer();
    // The plus icon: the add-customer gate, then the empty customer form.
    Q_INVOKABLE void addCustomerFromPlus();
    Q_INVOKABLE void pickStaff(int index);
    // The phone's duration picker ("Select a time").
    Q_INVOKABLE void pickDuration(int index);
    // The durations a line offers: 15 to 720 minutes, its own first when not among them.
    Q_INVOKABLE QVariantList durationChoices(int index) const;
    static QList<int> durationChoicesFor(int minutes);
    // The time field's pick; on a tablet the grid's picked range follows it.
    Q_INVOKABLE void timePicked(int hour, int minute);
    // The first slot of the range picked on the tablet's day grid.
    Q_INVOKABLE void firstSlotPicked(int slot);
    // "or create block time": the block-time gate, then the blocked-time form.
    Q_INVOKABLE void createBlockTime();
    // "Please assign the service": the settings, then the line's services again.
    Q_INVOKABLE void assignServices(int index);
    // The staff offered on every line: those working on the calendar's day, no lanes.
    QList<StaffModel> offeredStaff() const;
    // The lines' staff member's services, for the line's service field.
    Q_INVOKABLE bool lineHasServices(int index) const;
    Q_INVOKABLE bool canChangeLabel() const;
    // The blocked-time form shown over this one in the side panel (made once).
    Q_INVOKABLE QObject* blockTimeController();

    bool hasChanged() const;
    bool isDisable() const;
    bool submitEnabled() const { return !isDisable() && hasChanged(); }

    bool isEdit() const { return m_apt.has_value(); }
    const std::optional<AppointmentModel>& apt() const { return m_apt; }
    const StaffModel& staff() const { return m_staff; }
    const std::optional<QDateTime>& date() const { return m_date; }
    const std::optional<int>& totalTime() const { return m_totalTime; }
    const QList<ServiceModel>& baselineServices() const { return m_baseline; }
    const std::optional<VisitCustomerModel>& visitRecord() const { return m_visitRecord; }
    // The services known for a staff member (loaded here or carried by the record).
    QList<ServiceModel> servicesOf(const StaffModel& member) const;

    QString aptNote() const { return m_aptNote; }
    void setAptNote(const QString& text);
    QString customerNote() const { return m_customerNote; }
    void setCustomerNote(const QString& text);
    bool customerNoteKnown() const { return m_customerNoteKnown; }

    bool isLoading() const { return state().isLoading; }
    bool isLoadingService() const { return state().isLoadingService; }
    bool showBlockTime() const { return state().showBlockTime; }
    bool isAddCustomer() const { return state().isAddCustomer; }
    bool isPop() const { return state().isPop; }
    bool hasCustomer() const;
    QVariant customerValue() const;
    QVariantMap customerCard() const;
    QVariantList lines() const;
    QVariant startDate() const;
    QString timeText() const;
    QVariant selectedTime() const;
    QStringList labels() const;
    QString staffName() const { return m_staff.getFullName(); }
    int servicesRevision() const { return m_servicesRevision; }
    QString pendingCustomerText() const { return m_pendingCustomerText.value_or(QString()); }

    // The item ids an update deletes: those of the first-loaded lines no line carries now.
    QStringList deleteItemIds() const;

Q_SIGNALS:
    void notesChanged();
    void formChanged();
    // The phone's form closes its sheet (after a save or for the block-time form).
    void closeRequested();
    void servicesLoaded();

private:
    template <typename F>
    void editState(F&& edit) {
        CreateAppointmentState next = state();
        edit(next);
        emit(std::move(next));
    }
    template <typename F>
    void editLines(F&& edit) {
        editState([&](CreateAppointmentState& s) { edit(s.groupServices); });
    }
    bool isOnlyNoteChanged() const;
    bool customerNoteChanged() const;
    QString storedAptNote() const;
    QString storedCustomerNote() const;
    QCoro::Task<std::optional<VisitCustomerModel>> loadVisit(QString customerId);
    QCoro::Task<> updateAppointment();
    QCoro::Task<> createAppointment();
    enum class Reconciled { saved, notSaved, unknown };
    // Searches the day of the unconfirmed save for the booking it sent.
    QCoro::Task<std::pair<Reconciled, QList<AppointmentModel>>> reconcileCreate();
    void onCreated(const QList<AppointmentModel>& created);
    void setLoading(bool on);
    QCoro::Task<bool> checkServiceChange();
    QCoro::Task<bool> loadServices(StaffModel member);

    std::unique_ptr<ReviewApiClient> m_client;
    std::unique_ptr<PlatformPlumeoAIClient> m_platform;
    StaffModel m_staff;
    std::optional<QDateTime> m_date;
    std::optional<AppointmentModel> m_apt;
    std::function<void()> m_dismiss;
    bool m_isAgenda = false;
    std::optional<int> m_totalTime;
    QString m_aptNote;
    QString m_customerNote;
    bool m_customerNoteKnown = true;
    // Which customer choice the visit record in flight belongs to.
    int m_customerChoice = 0;
    std::optional<QString> m_pendingCustomerText;
    std::optional<VisitCustomerModel> m_visitRecord;
    QList<ServiceModel> m_baseline;
    QHash<QString, QList<ServiceModel>> m_services;
    QObject* m_blockTime = nullptr;
    int m_servicesRevision = 0;
    // A save whose outcome is unknown; it is looked for before anything is sent again.
    std::optional<SentBooking> m_unconfirmed;
};
