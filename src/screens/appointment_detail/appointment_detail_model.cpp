/*
 * Holds one booking for its detail view, derives the texts and lists shown from it, and carries
 * out status changes, edits and deletion. The booking in m_apt is the shared state: a detail fetch
 * replaces it, status events and updates change its status, and the changed signal makes the view
 * read everything again. Customer data comes from a separate load that needs a customer id, so it
 * follows the detail fetch when the given record is incomplete. User actions pass a read-only or
 * passcode gate first, and results go out on the event bus so that other listeners hear of them.
 * Work that waits on the network holds a weak pointer to the model and checks it before touching
 * members again.
 */
#include "screens/appointment_detail/appointment_detail_model.h"

#include <QColor>
#include <QJsonArray>
#include <QLocale>
#include <cmath>

#include "constants/data_constants.h"
#include "core/api/identity/identity_api_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/base/parse_dio_error.h"
#include "core/di/get_it.h"
#include "core/events/appointment_events.h"
#include "core/logging/app_logger.h"
#include "core/network/dio_exception.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "models/activity/activity_dto.h"
#include "routes/app_navigator.h"
#include "routes/navigation_state_ext.h"
#include "routes/root_scope.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "screens/appointment_detail/apt_activities_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/checkin/checkin_cubit.h"
#include "screens/checkout/checkout_page_argument.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/app_utils.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"
#include "utils/money_format.h"

namespace {

// Stays empty unless setPosStarter fills it; updateStatus then uses startPosPush instead.
AppointmentDetailModel::PosStarter& posStarterSlot() {
    static AppointmentDetailModel::PosStarter starter;
    return starter;
}

std::chrono::milliseconds& activityLimitSlot() {
    static std::chrono::milliseconds limit = AptActivitiesCubit::kDefaultLimit;
    return limit;
}

// The application's check-in holder starts the push; its task runs on by itself.
void startPosPush(const AppointmentModel& apt) {
    // Without a navigator, a root scope or a check-in holder there is nobody to push, and the
    // status change goes on without it.
    AppNavigator* navigator = navigatorKey();
    RootScope* root = navigator ? navigator->rootScope() : nullptr;
    CheckinCubit* checkin = root ? root->checkinCubit() : nullptr;
    if (!checkin) {
        return;
    }
    // The push carries no note from here (the second argument is the visit note).
    QCoro::Task<> push = checkin->syncAptToPos(apt);
}

QString text(const std::optional<QString>& value) {
    return value.value_or(QString());
}

QLocale english() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// The record's start in the shop's zone; none without one.
std::optional<QDateTime> shopStart(const std::optional<QString>& fromDate) {
    // A missing and an empty date are treated alike, so callers have one case to handle.
    if (!fromDate || fromDate->isEmpty()) {
        return std::nullopt;
    }
    return DateTimeUtils::strToDateWithTz(*fromDate);
}

QString hhmma(const std::optional<QDateTime>& time) {
    // The fixed English locale keeps the AM/PM texts independent of the device language: 14:05
    // reads "02:05 PM". No time gives an empty text.
    return time ? english().toString(*time, QStringLiteral("hh:mm AP")) : QString();
}

QString dayText(const std::optional<QDateTime>& time) {
    return time ? english().toString(*time, QStringLiteral("ddd, MMM dd")) : QString();
}

bool isStaff() {
    return DataConstants::role == QStringLiteral("Staff");
}

LogAttrs aptAttrs(const AppointmentModel& apt) {
    return {{QStringLiteral("apt.id"), text(apt.id)}};
}

}  // namespace

// A record without metadata, or one marked lite, is fetched in full first, and that fetch loads
// the customer afterwards. A complete record skips the fetch and loads the customer at once. The
// status subscription lasts until onClose cancels it.
AppointmentDetailModel::AppointmentDetailModel(AppointmentModel apt,
                                               QList<AppointmentModel> customerAptList,
                                               bool isFromHistory, Hosts hosts, QObject* parent)
    : BaseCubit(parent),
      m_apt(std::move(apt)),
      m_customerAptList(std::move(customerAptList)),
      m_isFromHistory(isFromHistory),
      m_hosts(std::move(hosts)) {
    if (!m_apt.metadata || m_apt.isLite) {
        getDetailAppointment();
    } else {
        getLastVisit(customerIdOf());
    }
    m_statusEvents = EventBusManager::eventBus().on<UpdateAptStatusEvent>(
        this, [this](const UpdateAptStatusEvent& event) {
            const std::optional<QString>& id = event.appointment.appointmentId;
            // The empty check comes first because two bookings without an id would otherwise
            // compare as equal and share a status.
            if (!id || id->isEmpty() || id != m_apt.appointmentId) {
                return;
            }
            // Just the status is taken over, so the details already fetched for this booking stay
            // as they are.
            m_apt.status = event.appointment.status;
            Q_EMIT changed();
            // A closed ticket is the customer's latest visit: the card reads it again.
            if (event.appointment.status == BookingStatus::CLOSE) {
                getLastVisit(customerIdOf());
            }
        });
}

AppointmentDetailModel::~AppointmentDetailModel() = default;

std::unique_ptr<RoutePage> AppointmentDetailModel::page(const QString& name,
                                                        const QVariant& argument,
                                                        AppointmentModel apt,
                                                        QList<AppointmentModel> customerAptList,
                                                        bool isFromHistory, Hosts hosts) {
    auto* screen = new AppointmentDetailModel(std::move(apt), std::move(customerAptList),
                                              isFromHistory, std::move(hosts));
    return std::make_unique<RoutePage>(name, argument, RoutesManager::pageUrl(QString(kPage)),
                                       screen);
}

// Takes the place of the push that updateStatus starts for WAITING; an empty function brings the
// check-in holder's push back.
void AppointmentDetailModel::setPosStarter(PosStarter starter) {
    posStarterSlot() = std::move(starter);
}

// Read when the history is first expanded, so a later change does not reach a history that is
// already open.
void AppointmentDetailModel::setActivityLimit(std::chrono::milliseconds limit) {
    activityLimitSlot() = limit;
}

void AppointmentDetailModel::onClose() {
    m_statusEvents.cancel();
    // The activities exist only once the history has been expanded.
    if (m_activities) {
        m_activities->close();
    }
}

// The record's own id wins over the one in its metadata. The result is empty when neither is set,
// which getLastVisit takes as nothing to load.
QString AppointmentDetailModel::customerIdOf() const {
    if (m_apt.customerId && !m_apt.customerId->isEmpty()) {
        return *m_apt.customerId;
    }
    return m_apt.metadata ? text(m_apt.metadata->customerId) : QString();
}

// The fetched booking is a wrapper around its services, while the view expects one main service
// with the rest included. For items A, B and C the result carries A's id and metadata, with B and
// C as included items. Values the wrapper already has for provider, source and creation time are
// kept.
AppointmentModel AppointmentDetailModel::completeFromItems(AppointmentModel read) {
    if (!read.items || read.items->isEmpty()) {
        return read;
    }
    const AppointmentModel first = read.items->first();
    // This must come before the id is replaced further down; otherwise the booking id would become
    // the first item's id.
    if (!read.appointmentId) {
        read.appointmentId = read.id;
    }
    if (!read.providerId) {
        // The item's own provider comes first, then the one in its metadata; with neither, the
        // provider stays unset.
        read.providerId = first.providerId ? first.providerId
                          : first.metadata ? first.metadata->providerId
                                           : std::nullopt;
    }
    if (!read.appointmentSource) {
        read.appointmentSource = first.appointmentSource;
    }
    if (!read.appointmentAppCreatedAt) {
        read.appointmentAppCreatedAt = first.appointmentAppCreatedAt;
    }
    if (first.metadata) {
        MetadataModel metadata = *first.metadata;
        // Replaces whatever list the metadata brought along. With a single item the list is empty,
        // so there are no included extras.
        metadata.includedItems = read.items->mid(1);
        read.metadata = std::move(metadata);
    }
    // From here the id names the first service, while appointmentId keeps naming the whole
    // booking.
    if (first.id) {
        read.id = first.id;
    }
    return read;
}

// Replaces the given record with the full one. On an error the given record stays on screen with a
// toast, and in either case the loading state ends so that the actions can appear.
QCoro::Task<> AppointmentDetailModel::getDetailAppointment() {
    const QString appointmentId = text(m_apt.appointmentId);
    // Without a booking id there is nothing to ask for, and the given record is shown as it is.
    if (appointmentId.isEmpty()) {
        m_loading = false;
        Q_EMIT changed();
        co_return;
    }
    QPointer<AppointmentDetailModel> self(this);
    m_loading = true;
    Q_EMIT changed();
    // The copy lives in the coroutine, so the error log can name the booking even when the model
    // is gone by then.
    const AppointmentModel given = m_apt;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        auto call = client->getAppointmentDetail(appointmentId);
        const auto response = co_await std::move(call);
        // The page may have been closed or destroyed during the wait; members may be touched only
        // after this check.
        if (!self || isClosed()) {
            co_return;
        }
        if (!response.data) {
            // The server's own message is preferred; an empty one becomes the general load failure
            // text.
            showDetailFetchError(text(response.message));
        } else if (response.data->items && !response.data->items->isEmpty()) {
            m_apt = completeFromItems(*response.data);
            m_loading = false;
            Q_EMIT changed();
            // Asked only after the record is replaced, since the full record may be the first to
            // carry a customer id.
            getLastVisit(customerIdOf());
        }
    } catch (...) {
        logError(QStringLiteral("getAppointmentDetail failed"),
                 {.error = currentLoggedError(), .attrs = aptAttrs(given)});
        if (!self || isClosed()) {
            co_return;
        }
        showDetailFetchError(QString());
    }
    m_loading = false;
    Q_EMIT changed();
}

// The id is taken by value because the coroutine may still need it after the caller's text is
// gone. A failure is only logged, and the card keeps what it showed before.
QCoro::Task<> AppointmentDetailModel::getLastVisit(QString customerId) {
    if (customerId.isEmpty()) {
        co_return;
    }
    QPointer<AppointmentDetailModel> self(this);
    try {
        const auto review = getIt().get<ReviewApiClient>();
        const auto identity = getIt().get<IdentityApiClient>();
        const QString shopId =
            getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
        // Both requests run at once; the card fills when both are in.
        auto visitCall = review->getVisitCustomer(shopId, customerId);
        auto customerCall = identity->findCustomerById(customerId);
        const auto visit = co_await std::move(visitCall);
        const auto found = co_await std::move(customerCall);
        if (!self || isClosed()) {
            co_return;
        }
        // Both answers are stored together: if either request throws, neither field changes, so
        // the card does not mix a new visit with an old customer.
        m_visit = visit.data;
        m_customer = found.data;
        Q_EMIT changed();
    } catch (...) {
        logError(QStringLiteral("apt detail visit load failed"),
                 {.error = currentLoggedError(),
                  .attrs = {{QStringLiteral("customer.id"), customerId}}});
    }
}

// Also used by updateStatus for its failures. A closed page shows no toast, and an empty message
// falls back to the general text.
void AppointmentDetailModel::showDetailFetchError(const QString& message) {
    if (isClosed()) {
        return;
    }
    DialogUtils::showFailedToast(message.isEmpty() ? kLoadFailed : message);
}

// ---- what the view shows

bool AppointmentDetailModel::showActions() const {
    // The actions stay hidden while the record loads, for a booking opened from the history, and
    // in a read-only session.
    return !m_loading && !m_isFromHistory && !DataConstants::isReadOnly();
}

// The returned words are what the view switches on, and canOpenMenu and quickAction compare
// against "menu". A booking without a status matches neither special case and gets the menu.
QString AppointmentDetailModel::statusArea() const {
    if (m_apt.status == BookingStatus::DELETE) {
        // A cancelled booking offers no status change, only says that it is cancelled.
        return QStringLiteral("cancelled");
    }
    if (m_apt.status == BookingStatus::CLOSE) {
        return QStringLiteral("close");
    }
    return QStringLiteral("menu");
}

QString AppointmentDetailModel::statusLabel() const {
    // A missing status reads as confirmed, the same default that menuItems uses to mark the
    // current row.
    return m_apt.status ? bookingStatusLabel(*m_apt.status) : QStringLiteral("Confirmed");
}

bool AppointmentDetailModel::canOpenMenu() const {
    // An unconfirmed booking cannot open the menu, but quickAction still offers its next step.
    return m_apt.status != BookingStatus::UNCONFIRMED && statusArea() == QStringLiteral("menu");
}

QColor AppointmentDetailModel::dotColor() const {
    // Built with fromRgba so that the alpha part of the color value is kept.
    return QColor::fromRgba(m_apt.getHeaderColor());
}

// An empty text means that there is no quick step, and nextStatus relies on that as its guard.
// Besides closed and cancelled bookings, those in checkout or marked as no-show have none.
QString AppointmentDetailModel::quickAction() const {
    if (statusArea() != QStringLiteral("menu") || m_apt.status == BookingStatus::CHECK_OUT ||
        m_apt.status == BookingStatus::NO_SHOW) {
        return QString();
    }
    return bookingStatusLabel(m_apt.statusNext()).toUpper();
}

// The order is a contract: menuItems builds its rows from this list and chooseStatus uses the row
// index to look up the status. Index 2, for example, is IN_SERVICE.
const QList<BookingStatus>& AppointmentDetailModel::dropdownItems() {
    static const QList<BookingStatus> items{BookingStatus::CONFIRMED, BookingStatus::WAITING,
                                            BookingStatus::IN_SERVICE, BookingStatus::CHECK_OUT,
                                            BookingStatus::NO_SHOW};
    return items;
}

QVariantList AppointmentDetailModel::menuItems() const {
    const BookingStatus current = m_apt.status.value_or(BookingStatus::CONFIRMED);
    QVariantList out;
    for (const BookingStatus status : dropdownItems()) {
        out.append(QVariantMap{{QStringLiteral("label"), bookingStatusLabel(status)},
                               {QStringLiteral("current"), status == current}});
    }
    return out;
}

QString AppointmentDetailModel::dateText() const {
    return QStringLiteral("On ") + dayText(shopStart(m_apt.fromDate));
}

QString AppointmentDetailModel::timeText() const {
    return QStringLiteral("At ") + hhmma(shopStart(m_apt.fromDate));
}

// Joins the booking's metadata with the separately loaded visit and customer. Before those arrive,
// or when their load fails, the points are 0 and the note, phone code and last visit are empty.
QVariantMap AppointmentDetailModel::customer() const {
    const std::optional<MetadataModel>& metadata = m_apt.metadata;
    QString phone = m_customer ? m_customer->phoneValue() : QString();
    // The phone in the metadata is a stand-by for a customer that is not loaded; once one is, its
    // phone is used even when empty.
    if (!m_customer && metadata) {
        phone = text(metadata->customerPhone);
    }
    QVariant lastVisit;
    if (m_visit && m_visit->lastVisited && !m_visit->lastVisited->isEmpty()) {
        lastVisit = DateTimeUtils::strToDateWithTz(*m_visit->lastVisited);
    }
    // For staff the e-mail is blanked and reported as unverified here, before it reaches the view,
    // while the phone is passed on as it is.
    return QVariantMap{
        {QStringLiteral("name"), metadata ? text(metadata->customerName) : QString()},
        {QStringLiteral("phone"), phone},
        {QStringLiteral("phoneCode"), m_customer ? text(m_customer->phoneCode) : QString()},
        {QStringLiteral("email"),
         isStaff() || !metadata ? QString() : text(metadata->customerEmail)},
        {QStringLiteral("lastVisit"), lastVisit},
        {QStringLiteral("customerId"), customerIdOf()},
        {QStringLiteral("points"), m_visit ? m_visit->points.value_or(0) : 0},
        {QStringLiteral("emailVerified"),
         !isStaff() && m_customer && m_customer->emailVerified.value_or(false)},
        {QStringLiteral("phoneVerified"), m_customer && m_customer->phoneVerified.value_or(false)},
        {QStringLiteral("note"), m_visit ? text(m_visit->note) : QString()},
    };
}

// Used for the main service, the included items and the services of other bookings, so that they
// share one format. A record without metadata is read as an empty one, which gives a blank name, a
// zero price, "0 minutes" and "None" for staff and label.
QVariantMap AppointmentDetailModel::serviceEntry(const AppointmentModel& apt) {
    const MetadataModel metadata = apt.metadata.value_or(MetadataModel{});
    const QString staff = text(metadata.providerName);
    const QString label = text(metadata.label);
    const double minutes = metadata.productTime.value_or(0);
    // The literal label "No Label" is shown like a missing one. Minutes lose their fraction
    // without rounding, so 45.9 becomes "45 minutes".
    return QVariantMap{
        {QStringLiteral("name"), text(metadata.productName)},
        {QStringLiteral("price"),
         QStringLiteral("$") + DoubleExtenstion::currencyFormat(metadata.productCost.value_or(0))},
        {QStringLiteral("staff"), staff.isEmpty() ? QStringLiteral("None") : staff},
        {QStringLiteral("label"),
         !metadata.label || label == QStringLiteral("No Label") ? QStringLiteral("None") : label},
        {QStringLiteral("time"), hhmma(shopStart(apt.fromDate))},
        {QStringLiteral("minutes"),
         QString::number(static_cast<qint64>(std::trunc(minutes))) + QStringLiteral(" minutes")},
    };
}

QVariantMap AppointmentDetailModel::mainEntry() const {
    return serviceEntry(m_apt);
}

namespace {

QList<AppointmentModel> otherBookings(const QList<AppointmentModel>& all,
                                      const std::optional<QString>& appointmentId) {
    QList<AppointmentModel> out;
    for (const AppointmentModel& apt : all) {
        // Leaves out the booking on screen, since the list may contain it. Two missing ids compare
        // as equal, so when the shown booking has none, others without an id are left out too.
        if (apt.appointmentId != appointmentId) {
            out.append(apt);
        }
    }
    return out;
}

}  // namespace

// Looks at the same two sources as extraEntries, without building the entries.
bool AppointmentDetailModel::hasExtras() const {
    const bool included = m_apt.metadata && m_apt.metadata->includedItems &&
                          !m_apt.metadata->includedItems->isEmpty();
    return included || !otherBookings(m_customerAptList, m_apt.appointmentId).isEmpty();
}

// The included items of this booking come first, then the services of the customer's other
// bookings, flattened into one list. The main service is left to mainEntry.
QVariantList AppointmentDetailModel::extraEntries() const {
    QVariantList out;
    if (m_apt.metadata && m_apt.metadata->includedItems) {
        for (const AppointmentModel& item : *m_apt.metadata->includedItems) {
            out.append(serviceEntry(item));
        }
    }
    for (const AppointmentModel& other : otherBookings(m_customerAptList, m_apt.appointmentId)) {
        for (const AppointmentModel& item : other.allAptInclude()) {
            out.append(serviceEntry(item));
        }
    }
    return out;
}

QString AppointmentDetailModel::note() const {
    return m_apt.metadata ? text(m_apt.metadata->note) : QString();
}

QString AppointmentDetailModel::createdText() const {
    return createdTextOf(m_apt);
}

QString AppointmentDetailModel::sourceText() const {
    return sourceTextOf(m_apt);
}

// Static, so it works for a record other than the one held here. Without a creation time it reads
// "Created on -- at --".
QString AppointmentDetailModel::createdTextOf(const AppointmentModel& apt) {
    const std::optional<QDateTime> created = shopStart(apt.appointmentAppCreatedAt);
    return QStringLiteral("Created on ") + (created ? dayText(created) : QStringLiteral("--")) +
           QStringLiteral(" at ") + (created ? hhmma(created) : QStringLiteral("--"));
}

QString AppointmentDetailModel::sourceTextOf(const AppointmentModel& apt) {
    // Trimmed first, so a source made of spaces counts as missing and shows "--".
    const QString source = text(apt.appointmentSource).trimmed();
    return QStringLiteral("Created from ") +
           (source.isEmpty() ? QStringLiteral("--") : ActivityDto::sourceLabel(source));
}

// ---- what the user does

void AppointmentDetailModel::gated(std::function<void()> action) {
    // Checks in a fixed order: the read-only gate, then the staff passcode for editing booking
    // details, then the action. The action may run much later than the tap, so callers pass
    // closures that hold the model weakly and test it again.
    QPointer<AppointmentDetailModel> self(this);
    DataConstants::checkReadOnlyInvoke([self, action = std::move(action)] {
        if (!self) {
            return;
        }
        StaffPasscodeToAction::verifyPasscode(action, StaffPermissionType::accessEditBookingDetail,
                                              {}, self.data());
    });
}

void AppointmentDetailModel::chooseStatus(int index) {
    // The index comes from the view, so the menu rule and the range are checked again: with five
    // entries, 0 to 4 pass, while -1 and 5 are ignored.
    if (!canOpenMenu() || index < 0 || index >= dropdownItems().size()) {
        return;
    }
    const BookingStatus chosen = dropdownItems().at(index);
    QPointer<AppointmentDetailModel> self(this);
    gated([self, chosen] {
        if (self) {
            self->updateStatus(chosen);
        }
    });
}

// The next status is worked out after the passcode rather than at the tap, because an event may
// have moved the booking on in the meantime.
void AppointmentDetailModel::nextStatus() {
    if (quickAction().isEmpty()) {
        return;
    }
    QPointer<AppointmentDetailModel> self(this);
    gated([self] {
        // The same goes for the guards: a load or an update may have begun while the keypad was
        // open.
        if (!self || self->m_loading || self->m_updating ||
            self->m_apt.status == BookingStatus::DONE) {
            return;
        }
        self->updateStatus(self->m_apt.statusNext());
    });
}

// Viewing a ticket needs no booking passcode, just a session that is not read-only.
void AppointmentDetailModel::viewTicket() {
    QPointer<AppointmentDetailModel> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (self) {
            self->openCheckout();
        }
    });
}

// A host that supplies its own checkout takes over completely; otherwise the checkout page opens
// as a modal with this booking and an empty second argument.
void AppointmentDetailModel::openCheckout() {
    if (m_hosts.onCheckout) {
        m_hosts.onCheckout(m_apt);
        return;
    }
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        return;
    }
    NavigationStateExt::showCupertinoModalNamed(
        *navigator, QStringLiteral("/checkoutPage"),
        QVariant::fromValue(CheckoutPageArgument{m_apt, {}}));
}

// Shows the new status at once, sends it, and takes it back if the server refuses. Success is
// announced on the event bus, where this model listens too; that is how a closed ticket leads to a
// fresh last visit.
QCoro::Task<> AppointmentDetailModel::updateStatus(BookingStatus status) {
    // Checkout is a page, not a plain status change, so nothing is sent and the record keeps its
    // status here.
    if (status == BookingStatus::CHECK_OUT) {
        openCheckout();
        co_return;
    }
    // One change at a time: a second one started during the wait would remember the first one's
    // unconfirmed status as the one to go back to.
    if (m_loading || m_updating) {
        co_return;
    }
    const QString appointmentId = text(m_apt.appointmentId);
    if (appointmentId.isEmpty()) {
        showDetailFetchError(QString());
        co_return;
    }
    QPointer<AppointmentDetailModel> self(this);
    // Remembered before the overwrite. If a change from CONFIRMED to WAITING is refused, the
    // record returns to CONFIRMED.
    const std::optional<BookingStatus> previous = m_apt.status;
    m_updating = true;
    m_apt.status = status;
    Q_EMIT changed();
    AnimationLoading::showDotLoading();
    // A customer who starts waiting is also pushed to the POS, with the new status already in the
    // record. The push is a side job: an error thrown while starting it is logged and the status
    // request still goes out.
    if (status == BookingStatus::WAITING && navigatorKey()) {
        try {
            const PosStarter& starter = posStarterSlot();
            if (starter) {
                starter(m_apt);
            } else {
                startPosPush(m_apt);
            }
        } catch (...) {
            logError(QStringLiteral("syncAptToPos fire failed"),
                     {.error = currentLoggedError(), .attrs = aptAttrs(m_apt)});
        }
    }
    // Copied after the status was set, so the event carries the new status even if the record is
    // replaced during the wait.
    const AppointmentModel sent = m_apt;
    bool ok = false;
    QString message;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        const QJsonObject body{{QStringLiteral("status"), bookingStatusValue(status)},
                               {QStringLiteral("source"), QStringLiteral("SHOP_APP")}};
        auto call = client->updateStatus(appointmentId, body);
        const auto response = co_await std::move(call);
        // A missing success flag counts as a refusal, and an exception leaves ok false with an
        // empty message, so both end in the restore below.
        ok = response.success.value_or(false);
        message = text(response.message);
    } catch (...) {
        logError(QStringLiteral("apt updateStatus failed"),
                 {.error = currentLoggedError(),
                  .attrs = {{QStringLiteral("apt.id"), text(sent.id)},
                            {QStringLiteral("apt.status"), bookingStatusValue(status)}}});
    }
    // Comes before the check on the model, since the loading dots belong to the application and
    // would stay up if the page had gone.
    AnimationLoading::dismiss();
    if (!self) {
        co_return;
    }
    m_updating = false;
    if (ok) {
        // The event goes out only after the server agreed, so other listeners do not see a status
        // that is later taken back.
        EventBusManager::eventBus().fire(UpdateAptStatusEvent{sent});
    } else {
        // Nothing changed on the server: the record shows its old status again.
        m_apt.status = previous;
        showDetailFetchError(message);
    }
    Q_EMIT changed();
}

// After the passcode, a host's edit handler comes first. Without one, a phone closes this sheet
// and opens the booking form, while a tablet does nothing.
void AppointmentDetailModel::edit() {
    QPointer<AppointmentDetailModel> self(this);
    StaffPasscodeToAction::verifyPasscode(
        [self] {
            if (!self) {
                return;
            }
            const AppointmentModel apt = self->m_apt;
            if (self->m_hosts.onEdit) {
                self->m_hosts.onEdit(apt);
                return;
            }
            AppNavigator* navigator = navigatorKey();
            if (AppUtils::isTablet() || !navigator) {
                return;
            }
            const std::optional<QDateTime> start = shopStart(apt.fromDate);
            QVariantMap argument{
                {QStringLiteral("staff"), QVariant::fromValue(ModifyAptCubit::staffOf(apt))},
                {QStringLiteral("apt"), QVariant::fromValue(apt)}};
            if (start) {
                // Rebuilt from date and time alone, which drops the shop's zone but keeps the
                // clock reading: 14:30 at the shop stays 14:30 in the form wherever the device is.
                argument.insert(QStringLiteral("date"), QDateTime(start->date(), start->time()));
            }
            // The detail sheet is closed before the form is shown, so the form does not open on
            // top of it.
            navigator->closeSheet();
            NavigationStateExt::showCupertinoModalNamed(
                *navigator, QStringLiteral("/create_appointment"), argument);
        },
        StaffPermissionType::accessEditBookingDetail, {}, this);
}

// Two steps guard the deletion: the passcode for deleting bookings, then a confirmation with a
// cancel button. The model is checked after each, as the page may close while the keypad or the
// dialog is open.
void AppointmentDetailModel::remove() {
    QPointer<AppointmentDetailModel> self(this);
    StaffPasscodeToAction::verifyPasscode(
        [self] {
            if (!self) {
                return;
            }
            OkDialogOptions options;
            options.isCancel = true;
            options.title = QStringLiteral("Are you sure?");
            options.okAction = [self] {
                if (self) {
                    self->deleteAppointment();
                }
            };
            DialogUtils::showOkDialog(QStringLiteral("You won't be able to revert this!"),
                                      std::move(options));
        },
        StaffPermissionType::deleteBooking, {}, this);
}

// Deletes the booking together with its services. It works on a copy, so the request, the logs and
// the event describe the same booking even if the page goes away during the wait.
QCoro::Task<> AppointmentDetailModel::deleteAppointment() {
    QPointer<AppointmentDetailModel> self(this);
    const AppointmentModel apt = m_apt;
    QJsonArray items;
    for (const AppointmentModel& item : apt.allAptInclude()) {
        // The items list holds the ids of the single services, while "id" in the body names the
        // whole booking. Services without an id are skipped.
        if (item.id) {
            items.append(*item.id);
        }
    }
    const QJsonObject body{{QStringLiteral("id"), text(apt.appointmentId)},
                           {QStringLiteral("items"), items},
                           {QStringLiteral("source"), QStringLiteral("SHOP_APP")}};
    AnimationLoading::showDotLoading();
    bool ok = false;
    QString message;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        auto call = client->deleteAppointment(body);
        const auto response = co_await std::move(call);
        ok = response.success.value_or(false);
        message = text(response.message);
    } catch (const DioException& e) {
        // Network errors carry a text worth showing; other exceptions leave the message empty and
        // the general delete text is used.
        logError(QStringLiteral("deleteAppointment failed"),
                 {.error = currentLoggedError(), .attrs = aptAttrs(apt)});
        message = parseDioError(e).message;
    } catch (...) {
        logError(QStringLiteral("deleteAppointment failed"),
                 {.error = currentLoggedError(), .attrs = aptAttrs(apt)});
    }
    AnimationLoading::dismiss();
    if (!ok) {
        DialogUtils::showFailedToast(message.isEmpty() ? kDeleteFailed : message);
        co_return;
    }
    // The event and the toast do not depend on the page, since the booking is deleted whether or
    // not it is still open. Only closing the page needs the model.
    EventBusManager::eventBus().fire(DeleteAppointmentEvent{apt});
    DialogUtils::showSuccessToast(kDeleted);
    if (self) {
        self->closePage();
    }
}

void AppointmentDetailModel::closePage() {
    // A host that embeds the view closes it in its own way; otherwise the navigator closes the
    // sheet.
    if (m_hosts.onClose) {
        m_hosts.onClose();
        return;
    }
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->closeSheet();
    }
}

void AppointmentDetailModel::expandExtras() {
    // Expanding is one-way, so a repeated call sends no needless signal.
    if (!m_extrasExpanded) {
        m_extrasExpanded = true;
        Q_EMIT changed();
    }
}

// The activities are created on the first opening, so a page whose history stays folded never
// starts them. The early return keeps a second call from replacing the holder that onClose has to
// close.
void AppointmentDetailModel::expandHistory() {
    if (m_historyExpanded) {
        return;
    }
    m_historyExpanded = true;
    m_activities = new AptActivitiesCubit(text(m_apt.appointmentId), activityLimitSlot(), this);
    Q_EMIT changed();
}

void AppointmentDetailModel::updatePoints(int total) {
    // When no visit is loaded yet, an empty one is created to carry the total. Other visit values
    // stay untouched, and the next getLastVisit replaces the whole visit with the server's data.
    VisitCustomerModel visit = m_visit.value_or(VisitCustomerModel{});
    visit.points = total;
    m_visit = std::move(visit);
    Q_EMIT changed();
}
