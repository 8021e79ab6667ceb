#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QVariant>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/appointment/appointment_model.h"
#include "models/customer/customer_model.h"
#include "models/service/service_model.h"
#include "screens/checkin/checkin_state.h"

// The check-in kiosk's application-wide holder, created at once at start-up: the customer
// being checked in and every kiosk step that talks to the back end (shop and QR code, the
// phone lookup with today's bookings, the direct check-in, the next step from the shop's
// check-in settings, the new customer, the check-in and the point-of-sale push). Checkout
// reads its flat service list; the appointment detail pushes a checked-in booking to the
// point of sale through it.
class CheckinCubit : public CubitMixin<CheckinState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(CheckinState state READ state NOTIFY stateChanged)
    // The service step's sections: [{title, services: [{id, name, duration, price, chosen,
    // staffName, anyone}]}].
    Q_PROPERTY(QVariantList sections READ sections NOTIFY stateChanged)
    // The staff sheet's tiles: [{index, name, anyone, avatar}].
    Q_PROPERTY(QVariantList staffTiles READ staffTiles NOTIFY stateChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY stateChanged)
    Q_PROPERTY(bool customerKnown READ customerKnown NOTIFY customerChanged)
    Q_PROPERTY(QString serviceTitle READ serviceTitle NOTIFY customerChanged)
    // The customer's points (0 when none): the success screen shows them above 0.
    Q_PROPERTY(int points READ points NOTIFY customerChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static inline const QString kNothingToCheckIn = QStringLiteral("Nothing to check in today");

    // How a phone lookup ended.
    enum class Lookup { CheckedIn, GoOn, Failed };

    explicit CheckinCubit(QObject* parent = nullptr);

    // --- Used outside the kiosk -------------------------------------------------------
    // Forgets the previous shop's services (shop change, sign-out).
    Q_INVOKABLE void clearServiceOfOldSession();
    // The shop's services as last loaded (the flat list that checkout offers).
    const QList<ServiceModel>& services() const { return m_services; }
    // Loads and groups the shop's services; a failure is logged and leaves no groups.
    QCoro::Task<> getServices();
    // Asks whether the shop has a point-of-sale link (only with a stored session); a
    // failure is logged and leaves both flags as they were.
    QCoro::Task<> getVerifyPostSync();
    bool hasPosConfig() const { return m_hasPosConfig; }
    bool posConfigChecked() const { return m_posConfigChecked; }
    // Pushes a booking and its customer to the point of sale; requests stay silent.
    QCoro::Task<> syncAptToPos(AppointmentModel apt, std::optional<QString> note = std::nullopt);

    // --- The kiosk's steps -------------------------------------------------------------
    QCoro::Task<> getInfoShop();
    QCoro::Task<> getQRCode();
    // Looks the customer up and searches today's bookings; a known customer with an open
    // booking today is checked in at once, and sees the success screen only once the
    // service confirmed it. A failed lookup or search leaves `customer` as it was.
    QCoro::Task<Lookup> verifyCustomer(QString phone);
    // Opens the next screen the shop's settings require after `step`, or submits.
    void handleSettingCheckin(CheckinStep step);
    QCoro::Task<> getStaffs();
    Q_INVOKABLE void searchService(const QString& text);
    void selectStaff(const StaffModel& staff, const QString& serviceId);
    void deleteStaff(const QString& serviceId);
    bool isValid() const;
    // Creates a new customer and sends the check-in; every failure ends in the error
    // dialog with the kiosk on the current step. One lookup or submit runs at a time.
    QCoro::Task<> submit();
    // Forgets the customer (the success screen, before a fresh phone screen).
    Q_INVOKABLE void clear();

    // Replaces the customer being checked in.
    void setCustomer(CustomerModel customer);
    const CustomerModel& customer() const { return m_customer; }
    CustomerModel& customer() { return m_customer; }
    const QList<AppointmentModel>& todayAppointments() const { return m_todayAppointments; }
    bool customerKnown() const;
    QString serviceTitle() const;
    int points() const;
    bool busy() const { return m_busy; }
    QVariantList sections() const;
    QVariantList staffTiles() const;

    // --- What the kiosk views call ------------------------------------------------------
    // The phone screen opens: the shop and its QR code are loaded.
    Q_INVOKABLE void phoneScreenStarted();
    // The keypad handed over 8 to 10 digits; nothing happens without the consent.
    Q_INVOKABLE void phoneEntered(const QString& digits, bool consent);
    Q_INVOKABLE void nameEntered(const QString& name);
    // `date` is the picked date-time (null: none).
    Q_INVOKABLE void birthdayEntered(const QVariant& date);
    Q_INVOKABLE void emailEntered(const QString& email);
    // Skip of the birthday (1) or e-mail (2) step.
    Q_INVOKABLE void skipStep(int step);
    Q_INVOKABLE void serviceScreenStarted();
    // A tap on a service row: the staff sheet when the shop requires staff, else "Anyone".
    Q_INVOKABLE void serviceTapped(const QString& serviceId);
    Q_INVOKABLE void removeStaffOf(const QString& serviceId);
    // The staff sheet closed on the tile of this index.
    Q_INVOKABLE void staffPicked(int index);
    Q_INVOKABLE void submitServices();
    // The service step's close icon: a fresh phone screen, every other route removed.
    Q_INVOKABLE void backToPhone();
    // The phone screen's back arrow: staff leave the kiosk by signing out.
    Q_INVOKABLE void signOut();
    // The success screen's return: the customer forgotten, a fresh phone screen.
    Q_INVOKABLE void restartKiosk();
    Q_INVOKABLE QString shopName() const;
    Q_INVOKABLE static QString consentText(const QString& shopName);
    Q_INVOKABLE static bool nameAccepted(const QString& text);
    Q_INVOKABLE static bool emailAccepted(const QString& text);
    Q_INVOKABLE static QStringList emailSuggestions();

Q_SIGNALS:
    void customerChanged();
    void busyChanged();

private:
    QCoro::Task<bool> getTodayAppointment();
    bool customerHaveAppointmentToday(const QString& phone) const;
    // Marks the customer's bookings of today "Waiting"; true once the service confirmed it.
    // Without a booking to mark, or on a refusal or failure, the kiosk says so.
    QCoro::Task<bool> updateCheckInLabel();
    QCoro::Task<> createCustomer();
    QCoro::Task<> getLastVisit(std::optional<AppointmentModel> apt);
    QCoro::Task<> runPhoneEntered(QString digits);
    QCoro::Task<> pickStaffFor(QString serviceId);
    void setBusy(bool busy);
    void emitGrouped(const QList<ServiceModel>& services);

    QList<ServiceModel> m_services;
    QList<AppointmentModel> m_todayAppointments;
    CustomerModel m_customer;
    bool m_hasPosConfig = false;
    bool m_posConfigChecked = false;
    bool m_busy = false;
};
