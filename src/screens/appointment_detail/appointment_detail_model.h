#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/base/base_cubit.h"
#include "core/events/event_bus.h"
#include "models/appointment/appointment_model.h"
#include "models/customer/customer_model.h"
#include "models/customer/visit_customer_model.h"

#include "routes/route_page.h"
#include "screens/appointment_detail/apt_activities_cubit.h"

// One booked appointment group: its status flow, services, customer card, checkout,
// edit, delete and activity history. It works on its own copy of the record; other
// screens learn of a change through UpdateAptStatusEvent and DeleteAppointmentEvent.
//
// Status area by status:
//   | status      | area                   | quick action                 |
//   |-------------|------------------------|------------------------------|
//   | none        | menu, shown Confirmed  | CHECK-IN                     |
//   | UNCONFIRMED | label, no menu         | CONFIRMED                    |
//   | CONFIRMED   | menu                   | CHECK-IN                     |
//   | WAITING     | menu                   | IN SERVICE                   |
//   | IN_SERVICE  | menu                   | CHECK OUT (opens checkout)   |
//   | DONE        | menu                   | CONFIRMED (does nothing)     |
//   | NO_SHOW     | menu                   | hidden                       |
//   | CHECK_OUT   | menu                   | hidden                       |
//   | CLOSE       | dot, "VIEW TICKET"     | hidden                       |
//   | DELETE      | nothing                | hidden                       |
// A status change, edit and delete pass the read-only guard (changes) and the passcode
// gate; a failed change puts the previous status back.
class AppointmentDetailModel : public BaseCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the appointment detail route")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool updating READ updating NOTIFY changed)
    Q_PROPERTY(bool isFromHistory READ isFromHistory CONSTANT)
    // The delete and edit icons.
    Q_PROPERTY(bool showActions READ showActions NOTIFY changed)
    // "cancelled" (deleted), "close" (completed) or "menu".
    Q_PROPERTY(QString statusArea READ statusArea NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)
    Q_PROPERTY(bool canOpenMenu READ canOpenMenu NOTIFY changed)
    Q_PROPERTY(QColor dotColor READ dotColor NOTIFY changed)
    // The quick action's text; empty when it is hidden.
    Q_PROPERTY(QString quickAction READ quickAction NOTIFY changed)
    // Maps with "label" and "current" (the current status is marked).
    Q_PROPERTY(QVariantList menuItems READ menuItems NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    // The customer card's inputs: "name", "phone", "phoneCode", "email", "lastVisit",
    // "customerId", "points", "emailVerified", "phoneVerified", "note".
    Q_PROPERTY(QVariantMap customer READ customer NOTIFY changed)
    // A service entry: "name", "price", "staff", "label", "time", "minutes".
    Q_PROPERTY(QVariantMap mainEntry READ mainEntry NOTIFY changed)
    Q_PROPERTY(bool hasExtras READ hasExtras NOTIFY changed)
    Q_PROPERTY(bool extrasExpanded READ extrasExpanded NOTIFY changed)
    // The included items, then the customer's other bookings, as service entries.
    Q_PROPERTY(QVariantList extraEntries READ extraEntries NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString createdText READ createdText NOTIFY changed)
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY changed)
    Q_PROPERTY(bool historyExpanded READ historyExpanded NOTIFY changed)
    // Made when the history section opens.
    Q_PROPERTY(AptActivitiesCubit* activities READ activities NOTIFY changed)
public:
    static inline const QString kLoadFailed =
        QStringLiteral("Could not load appointment. Please try again.");
    static inline const QString kDeleted = QStringLiteral("Deleted appointment successfully");
    static inline const QString kDeleteFailed =
        QStringLiteral("Something went wrong, please try again!");

    // What the tablet's side panel (or another host) does in place of the sheet's own
    // navigation; each may be empty.
    struct Hosts {
        std::function<void(const AppointmentModel&)> onEdit;
        std::function<void()> onClose;
        std::function<void(const AppointmentModel&)> onCheckout;
    };
    // Starts the point-of-sale push for an appointment set to WAITING (not awaited).
    using PosStarter = std::function<void(const AppointmentModel&)>;

    AppointmentDetailModel(AppointmentModel apt, QList<AppointmentModel> customerAptList,
                           bool isFromHistory, Hosts hosts = {}, QObject* parent = nullptr);
    ~AppointmentDetailModel() override;

    // The detail's page file under src/, for its sheet route and for the hosts below.
    static constexpr QLatin1String kPage{"screens/appointment_detail/AppointmentDetailScreen.qml"};

    // The page of the sheet "/detail_appointment", or of a host that embeds the detail.
    static std::unique_ptr<RoutePage> page(const QString& name, const QVariant& argument,
                                           AppointmentModel apt,
                                           QList<AppointmentModel> customerAptList,
                                           bool isFromHistory, Hosts hosts = {});

    // Replaces the push for tests; none restores the application's check-in holder.
    static void setPosStarter(PosStarter starter);
    // The activity read's time limit for sections opened from now on.
    static void setActivityLimit(std::chrono::milliseconds limit);

    const AppointmentModel& apt() const { return m_apt; }
    bool loading() const { return m_loading; }
    bool updating() const { return m_updating; }
    bool isFromHistory() const { return m_isFromHistory; }
    bool showActions() const;
    QString statusArea() const;
    QString statusLabel() const;
    bool canOpenMenu() const;
    QColor dotColor() const;
    QString quickAction() const;
    QVariantList menuItems() const;
    QString dateText() const;
    QString timeText() const;
    QVariantMap customer() const;
    QVariantMap mainEntry() const;
    bool hasExtras() const;
    bool extrasExpanded() const { return m_extrasExpanded; }
    QVariantList extraEntries() const;
    QString note() const;
    QString createdText() const;
    QString sourceText() const;
    // The activity section's first lines for an appointment ("Created on ...", "Created
    // from ..."), shared with the paid ticket.
    static QString createdTextOf(const AppointmentModel& apt);
    static QString sourceTextOf(const AppointmentModel& apt);
    bool historyExpanded() const { return m_historyExpanded; }
    AptActivitiesCubit* activities() const { return m_activities; }

    // The statuses of the menu, in order.
    static const QList<BookingStatus>& dropdownItems();

    // A menu item chosen (its index in menuItems).
    Q_INVOKABLE void chooseStatus(int index);
    // The pill beside the status.
    Q_INVOKABLE void nextStatus();
    // "VIEW TICKET" of a completed appointment.
    Q_INVOKABLE void viewTicket();
    Q_INVOKABLE void edit();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void closePage();
    Q_INVOKABLE void expandExtras();
    Q_INVOKABLE void expandHistory();
    // The card's points changed.
    Q_INVOKABLE void updatePoints(int total);

    // The status change itself, past the guards.
    QCoro::Task<> updateStatus(BookingStatus status);
    QCoro::Task<> deleteAppointment();

    // A service entry of one record.
    static QVariantMap serviceEntry(const AppointmentModel& apt);
    // The full read's record completed from its first item.
    static AppointmentModel completeFromItems(AppointmentModel read);

Q_SIGNALS:
    void changed();

protected:
    void onClose() override;

private:
    QCoro::Task<> getDetailAppointment();
    QCoro::Task<> getLastVisit(QString customerId);
    void openCheckout();
    void showDetailFetchError(const QString& message);
    QString customerIdOf() const;
    void gated(std::function<void()> action);

    AppointmentModel m_apt;
    QList<AppointmentModel> m_customerAptList;
    bool m_isFromHistory;
    Hosts m_hosts;
    bool m_loading = false;
    bool m_updating = false;
    bool m_extrasExpanded = false;
    bool m_historyExpanded = false;
    std::optional<VisitCustomerModel> m_visit;
    std::optional<CustomerModel> m_customer;
    QPointer<AptActivitiesCubit> m_activities;
    EventBus::Subscription m_statusEvents;
};
