/*
 * Takes a shop visitor through check-in. A phone number is looked up, an open booking for today is
 * marked as waiting, and otherwise the shop's settings decide which steps come before submit()
 * books the visit. The visitor's answers gather in m_customer, m_services holds the loaded
 * services with the staff picked for them, and the emitted state carries the lists the views draw.
 * Much of the work runs in QCoro tasks that outlive the call that started them, so a QPointer is
 * tested after a wait before the cubit is used again. m_busy keeps a second lookup or submit out
 * while one runs.
 */
#include "screens/checkin/checkin_cubit.h"

#include <QCoro/QCoroSignal>
#include <QJsonArray>
#include <QPointer>
#include <stdexcept>

#include "constants/data_constants.h"
#include "core/api/auth/auth_api_client.h"
#include "core/api/identity/identity_api_client.h"
#include "core/api/platform_plumeo_ai/checkin_body.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/base/error_dialog_presenter.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/session/session.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "screens/checkin/checkin_rules.h"
#include "utils/animation_loading.h"
#include "utils/app_clock.h"
#include "utils/app_utils.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"
#include "utils/email_string_ext.h"

namespace {

// A key that was never stored reads as an empty string, so callers cannot tell a missing value
// from a blank one.
QString pref(const QString& key) {
    return getIt().get<SharedPrefManager>()->getString(key).value_or(QString());
}

// An absent value goes out as an explicit JSON null, which keeps the key in the body and differs
// from an empty string.
QJsonValue orNull(const std::optional<QString>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Feeds log attributes: an appointment without an id gives an invalid QVariant instead of a
// made-up value.
QVariant idAttr(const AppointmentModel& apt) {
    return apt.id ? QVariant(*apt.id) : QVariant();
}

// The error dialog for a failure that the safe call did not report.
void showFailure(const QString& message = DialogUtils::kFallbackMessage) {
    // With no current presenter the message is dropped, so a failure that must leave a trace has
    // to be logged as well.
    if (ErrorDialogPresenter* presenter = ErrorDialogPresenter::current()) {
        presenter->showOkDialog(message);
    }
}

// The step is skipped when there is no navigator, which spares the callers a null check of their
// own.
void navigate(const std::function<void(AppNavigator&)>& step) {
    if (AppNavigator* navigator = navigatorKey()) {
        step(*navigator);
    }
}

// Nobody awaits the task that signOut() starts, so an exception that left this coroutine would go
// unseen; it is caught and logged here.
QCoro::Task<> signOutSafely() {
    try {
        co_await AppUtils::logout();
    } catch (...) {
        logError(QStringLiteral("checkin sign-out failed"), {.error = currentLoggedError()});
    }
}

QCoro::Task<BaseResponse<QJsonValue>> fetchPosLink() {
    const auto client = getIt().get<ReviewApiClient>();
    co_return co_await client->getVerifyPostSync();
}

}  // namespace

// The point-of-sale check starts with the cubit and runs on after the local task object is gone,
// as QCoro tasks start at once and are not cancelled by dropping the handle. syncAptToPos()
// repeats the check if it has no result by then.
CheckinCubit::CheckinCubit(QObject* parent) : CubitMixin<CheckinState>(CheckinState{}, parent) {
    QCoro::Task<> started = getVerifyPostSync();
}

// --- Used outside the kiosk ---------------------------------------------------------------

void CheckinCubit::clearServiceOfOldSession() {
    // Both copies have to go: the state's groups are what the views show, but searchService()
    // regroups from m_services and would bring the old session's services back.
    m_services.clear();
    emit(state().copyWith([](CheckinState& s) { s.groupServices.clear(); }));
}

// Loads the services into m_services and publishes them grouped by category. The old groups are
// cleared and the loading flag raised before the request, so the views do not show earlier rows
// while waiting.
QCoro::Task<> CheckinCubit::getServices() {
    QPointer<CheckinCubit> self(this);
    emit(state().copyWith([](CheckinState& s) { s.groupServices.clear(); }));
    emit(state().copyWith([](CheckinState& s) { s.loadingService = true; }));
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        auto call = client->getServices();
        const auto response = co_await std::move(call);
        if (!self) {
            co_return;
        }
        // An answer without data counts as an empty list.
        self->m_services = response.data.value_or(QList<ServiceModel>{});
        if (!self->m_services.isEmpty()) {
            const QList<ServiceCategoryDTO> groups =
                checkin_rules::groupByCategory(self->m_services);
            // Groups and flag change in one emit, so a listener does not see the finished list
            // while loading is still set.
            self->emit(self->state().copyWith([&groups](CheckinState& s) {
                s.groupServices = groups;
                s.loadingService = false;
            }));
            co_return;
        }
    } catch (...) {
        logError(QStringLiteral("checkin getServices failed"), {.error = currentLoggedError()});
    }
    // Reached after an empty answer as well as after a failure. In both cases the groups stay
    // empty and the loading flag is lowered, or the views would wait on.
    if (self) {
        self->emit(self->state().copyWith([](CheckinState& s) { s.loadingService = false; }));
    }
}

// Asks whether the shop has a point-of-sale link and keeps the answer in m_hasPosConfig.
// m_posConfigChecked is set only after a usable answer, so with no session or after a failure the
// next syncAptToPos() asks again.
QCoro::Task<> CheckinCubit::getVerifyPostSync() {
    if (!SharedPrefManager::haveSession()) {
        co_return;
    }
    QPointer<CheckinCubit> self(this);
    try {
        const BaseResponse<QJsonValue> answer = co_await fetchPosLink();
        const QJsonValue data = answer.data.value_or(QJsonValue());
        const QJsonValue flag = data.toObject().value(QStringLiteral("hasPosConfig"));
        // The flag must be a real JSON boolean. A missing flag, or the text "true", throws and is
        // logged instead of being read as false.
        if (!data.isObject() || !flag.isBool()) {
            throw std::runtime_error("the point-of-sale answer has no hasPosConfig flag");
        }
        if (self) {
            self->m_hasPosConfig = flag.toBool();
            self->m_posConfigChecked = true;
        }
    } catch (...) {
        logError(QStringLiteral("checkin getVerifyPostSync failed"),
                 {.error = currentLoggedError()});
    }
}

// Passes a new booking on by one of two routes: with a point-of-sale link the staff and service
// pairs go to posSync, otherwise the customer's record is fetched and goes to shopSync. The
// arguments are taken by value because getLastVisit() starts this task without awaiting it, and
// references could outlive their objects.
QCoro::Task<> CheckinCubit::syncAptToPos(AppointmentModel apt, std::optional<QString> note) {
    QPointer<CheckinCubit> self(this);
    const QVariant aptId = idAttr(apt);
    // The check begun in the constructor may have failed, found no session or still be under way,
    // so it is run here and awaited before the route is chosen.
    if (!m_posConfigChecked) {
        co_await getVerifyPostSync();
        if (!self) {
            co_return;
        }
    }
    if (self->m_hasPosConfig) {
        try {
            QJsonArray pairs;
            // One map becomes one JSON object: two maps of two keys give an array of two objects
            // with two members each.
            for (const QMap<QString, QString>& pair : apt.staffIdServiceIds()) {
                QJsonObject entry;
                for (auto it = pair.begin(); it != pair.end(); ++it) {
                    entry.insert(it.key(), it.value());
                }
                pairs.append(entry);
            }
            // This reference stays good across the waits below because apt lives in the
            // coroutine's own frame.
            const std::optional<MetadataModel>& m = apt.metadata;
            const QJsonObject body{
                {QStringLiteral("shopId"), pref(PrefKeys::shopId)},
                {QStringLiteral("data"), pairs},
                {QStringLiteral("metadata"),
                 QJsonObject{{QStringLiteral("customerId"), apt.customerId.value_or(QString())},
                             {QStringLiteral("customerEmail"),
                              m ? m->customerEmail.value_or(QString()) : QString()},
                             {QStringLiteral("customerName"),
                              m ? m->customerName.value_or(QString()) : QString()},
                             {QStringLiteral("customerPhone"),
                              m ? m->customerPhone.value_or(QString()) : QString()}}}};
            const auto client = getIt().get<ReviewApiClient>();
            auto call = client->posSync(body);
            std::function<void(QJsonValue)> onSuccess = [aptId](const QJsonValue&) {
                logInfo(
                    QStringLiteral("checkin posSync success"),
                    {{QStringLiteral("apt.id"), aptId}, {QStringLiteral("has_pos_config"), true}});
            };
            SafeCallOptions options;
            options.silent = true;
            auto sent = self->safeDataCall<QJsonValue>(std::move(call), std::move(onSuccess),
                                                       std::move(options));
            co_await std::move(sent);
        } catch (...) {
            logError(QStringLiteral("checkin posSync threw"),
                     {.error = currentLoggedError(), .attrs = {{QStringLiteral("apt.id"), aptId}}});
        }
        // A failed posSync ends here too; it does not fall back to the shopSync route.
        co_return;
    }
    std::optional<CustomerModel> customer;
    try {
        const auto identity = getIt().get<IdentityApiClient>();
        auto call = identity->findCustomerById(apt.customerId.value_or(QString()));
        const BaseResponse<CustomerModel> answer = co_await std::move(call);
        customer = answer.data;
    } catch (...) {
        logError(QStringLiteral("checkin findCustomerById failed"),
                 {.error = currentLoggedError(), .attrs = {{QStringLiteral("apt.id"), aptId}}});
    }
    // The body below is built from the customer record, so without one nothing is sent. The failed
    // lookup has been logged already.
    if (!customer || !self) {
        co_return;
    }
    try {
        // Missing fields go out as empty strings here, unlike in createCustomer(), which sends
        // null.
        const QJsonObject body{
            {QStringLiteral("phone_number"), customer->phone.value_or(QString())},
            {QStringLiteral("first_name"), customer->firstName.value_or(QString())},
            {QStringLiteral("last_name"), customer->lastName.value_or(QString())},
            {QStringLiteral("date_of_birth"), customer->birthday.value_or(QString())},
            {QStringLiteral("is_checked_in"), true},
            {QStringLiteral("notes"), note.value_or(QString())},
            {QStringLiteral("email"), customer->email.value_or(QString())}};
        const auto client = getIt().get<ReviewApiClient>();
        auto call = client->shopSync(body);
        std::function<void(QJsonValue)> onSuccess = [aptId](const QJsonValue&) {
            logInfo(QStringLiteral("checkin shopSync success"),
                    {{QStringLiteral("apt.id"), aptId}});
        };
        SafeCallOptions options;
        options.silent = true;
        auto sent = self->safeDataCall<QJsonValue>(std::move(call), std::move(onSuccess),
                                                   std::move(options));
        co_await std::move(sent);
    } catch (...) {
        logError(QStringLiteral("checkin shopSync threw"),
                 {.error = currentLoggedError(), .attrs = {{QStringLiteral("apt.id"), aptId}}});
    }
}

// --- The kiosk's steps -----------------------------------------------------------------------

QCoro::Task<> CheckinCubit::getInfoShop() {
    QPointer<CheckinCubit> self(this);
    const auto client = getIt().get<ReviewApiClient>();
    auto call = client->getInfoShop(pref(PrefKeys::shopId));
    // The shop's id and time zone are both required. A throw leaves the callback before the
    // session's shop is set.
    std::function<void(ShopModel)> onSuccess = [](const ShopModel& shop) {
        const auto prefs = getIt().get<SharedPrefManager>();
        if (!shop.id) {
            throw std::runtime_error("the shop answer has no id");
        }
        prefs->setString(PrefKeys::shopId, *shop.id);
        if (!shop.timezone) {
            throw std::runtime_error("the shop answer has no time zone");
        }
        prefs->setString(PrefKeys::timezone, *shop.timezone);
        // The session's shop too, so that a start straight into the kiosk has the shop's
        // phone code.
        Session::current().setShop(shop);
    };
    auto loaded = safeDataCall<ShopModel>(std::move(call), std::move(onSuccess));
    co_await std::move(loaded);
}

QCoro::Task<> CheckinCubit::getQRCode() {
    QPointer<CheckinCubit> self(this);
    const auto client = getIt().get<AuthApiClient>();
    auto call = client->getQRCode();
    // The callback holds the QPointer and not this, so an answer that comes after the cubit is
    // gone is ignored.
    std::function<void(QString)> onSuccess = [self](const QString& url) {
        if (self) {
            self->emit(self->state().copyWith([&url](CheckinState& s) { s.url = url; }));
        }
    };
    auto loaded = safeDataCall<QString>(std::move(call), std::move(onSuccess));
    co_await std::move(loaded);
}

// Looks the phone number up and, for a customer with an open booking today, checks that booking
// in. Failed means the flow stops here, CheckedIn that the success screen has been asked for, and
// GoOn that the caller must choose the next step. A number with no customer behind it is no
// failure: it ends in GoOn with a customer that has no id.
QCoro::Task<CheckinCubit::Lookup> CheckinCubit::verifyCustomer(QString phone) {
    QPointer<CheckinCubit> self(this);
    AnimationLoading::showDotLoading();
    std::optional<CustomerModel> found;
    bool failed = false;
    try {
        const auto client = getIt().get<IdentityApiClient>();
        auto call = client->verifyCustomer(phone);
        const BaseResponse<CustomerModel> answer = co_await std::move(call);
        found = answer.data;
    } catch (const DioException& e) {
        failed = true;
        // The loading animation goes away before the error is handled, so that it does not stay up
        // with a dialog. The other failure paths keep the same order.
        AnimationLoading::dismiss();
        safe_call::handleDioError(e, SafeCallOptions{});
    } catch (...) {
        failed = true;
        AnimationLoading::dismiss();
        logError(QStringLiteral("checkin verifyCustomer failed"), {.error = currentLoggedError()});
        showFailure();
    }
    if (failed || !self) {
        co_return Lookup::Failed;
    }
    // This must come before the booking tests below, since customerHaveAppointmentToday() and
    // updateCheckInLabel() both read the list it stores.
    const bool searched = co_await self->getTodayAppointment();
    // Dismissed before self is tested: the animation does not belong to the cubit and would
    // otherwise stay up if the cubit were gone.
    AnimationLoading::dismiss();
    if (!self || !searched) {
        co_return Lookup::Failed;
    }
    CustomerModel next;
    if (found) {
        next = *found;
    } else {
        // A new visitor starts as a record holding just the number; the later steps fill in the
        // rest and createCustomer() sends it.
        next.phoneNumber = phone;
    }
    // updateCheckInLabel() picks bookings by m_customer's id, so the customer has to be set first.
    self->setCustomer(next);
    if (found && self->customerHaveAppointmentToday(phone)) {
        // The success screen shows only once the service has checked a booking in.
        const bool checkedIn = co_await self->updateCheckInLabel();
        if (!self || !checkedIn) {
            co_return Lookup::Failed;
        }
        // No appointment is passed because the booking existed before, so getLastVisit() fetches
        // the points and opens the success screen without starting a sync.
        co_await self->getLastVisit(std::nullopt);
        co_return Lookup::CheckedIn;
    }
    co_return Lookup::GoOn;
}

// Replaces m_todayAppointments with the day's bookings and tells whether that worked. A day
// without bookings still returns true; false means the list was not refreshed and must not be
// relied on.
QCoro::Task<bool> CheckinCubit::getTodayAppointment() {
    QPointer<CheckinCubit> self(this);
    // Today on the shop's clock, whatever the machine's own date.
    const QDateTime now = DateTimeUtils::shopNow();
    const QJsonObject body{{QStringLiteral("fromDate"), DateTimeUtils::getBeginInDay(now)},
                           {QStringLiteral("toDate"), DateTimeUtils::getTheEndInDay(now)}};
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    auto call = client->searchAppoinments(body);
    // Captured by reference, which holds because this coroutine, and loaded with it, stays alive
    // while it awaits the call.
    bool loaded = false;
    std::function<void(QList<AppointmentModel>)> onSuccess =
        [self, &loaded](const QList<AppointmentModel>& list) {
            if (self) {
                self->m_todayAppointments = list;
                loaded = true;
            }
        };
    auto searched = safeDataCall<QList<AppointmentModel>>(std::move(call), std::move(onSuccess));
    co_await std::move(searched);
    co_return loaded;
}

bool CheckinCubit::customerHaveAppointmentToday(const QString& phone) const {
    return checkin_rules::hasOpenBookingFor(m_todayAppointments, phone);
}

// Marks the current customer's bookings of today as waiting and returns true only when the service
// confirms it. It works on m_todayAppointments and m_customer, so both must be up to date. The
// paths that return false show or hand on the error themselves, and callers need not report it
// again.
QCoro::Task<bool> CheckinCubit::updateCheckInLabel() {
    const QStringList ids =
        checkin_rules::waitingIdsOf(m_todayAppointments, m_customer.userId.value_or(QString()));
    const LogAttrs attrs{{QStringLiteral("apt.count"), static_cast<int>(ids.size())}};
    if (ids.isEmpty()) {
        // Today's bookings are already in service or checked in: nothing to mark.
        logInfo(QStringLiteral("checkin nothing to check in"), attrs);
        showFailure(kNothingToCheckIn);
        co_return false;
    }
    AnimationLoading::showDotLoading();
    bool checkedIn = false;
    try {
        const QJsonObject body{
            {QStringLiteral("appointmentItemIds"), QJsonArray::fromStringList(ids)},
            {QStringLiteral("status"), QStringLiteral("Waiting")},
            {QStringLiteral("source"), QStringLiteral("CHECKIN_SITE")}};
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        auto call = client->updateCheckIn(body);
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        AnimationLoading::dismiss();
        // Anything but an explicit true counts as a refusal, even if the request itself went
        // through.
        checkedIn = answer.success == true;
        if (checkedIn) {
            logInfo(QStringLiteral("checkin label updated"), attrs);
        } else {
            logWarn(QStringLiteral("checkin updateCheckInLabel refused"), attrs);
            // The service's own reason is shown when it has one; a message of blanks trims to
            // nothing and gives way to the fallback text.
            const QString message = answer.message.value_or(QString()).trimmed();
            showFailure(message.isEmpty() ? DialogUtils::kFallbackMessage : message);
        }
    } catch (const DioException& e) {
        AnimationLoading::dismiss();
        logError(QStringLiteral("checkin updateCheckInLabel failed"),
                 {.error = currentLoggedError(), .attrs = attrs});
        safe_call::handleDioError(e, SafeCallOptions{});
    } catch (...) {
        AnimationLoading::dismiss();
        logError(QStringLiteral("checkin updateCheckInLabel failed"),
                 {.error = currentLoggedError(), .attrs = attrs});
        showFailure();
    }
    co_return checkedIn;
}

// Goes from the step just finished to the next one the shop requires. For example, after fillName
// with birthday off and email on, step becomes fillBirthday and the email screen opens. With
// birthday, email and product all off, the visit is submitted straight away. A setting that is not
// explicitly true counts as off.
void CheckinCubit::handleSettingCheckin(CheckinStep step) {
    const ShopMetadataModel& m = DataConstants::shopMetdata;
    if (step == CheckinStep::fillName) {
        if (m.isCheckinBirthDayRequired == true) {
            navigate([](AppNavigator& n) { n.pushNamed(QStringLiteral("/fillBirthday")); });
            return;
        }
        // Treats the birthday step as done, so the next test decides about the email.
        step = CheckinStep::fillBirthday;
    }
    if (step == CheckinStep::fillBirthday) {
        if (m.isCheckinEmailRequired == true) {
            navigate([](AppNavigator& n) { n.pushNamed(QStringLiteral("/fillEmail")); });
            return;
        }
    }
    if (m.isCheckinProductRequired == true) {
        navigate([](AppNavigator& n) { n.pushNamed(QStringLiteral("/selectService")); });
        return;
    }
    // submit() runs on by itself and handles its own errors, loading animation and busy flag.
    QCoro::Task<> submitted = submit();
}

QCoro::Task<> CheckinCubit::getStaffs() {
    QPointer<CheckinCubit> self(this);
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    auto call = client->getStaffs();
    std::function<void(QList<StaffModel>)> onSuccess = [self](const QList<StaffModel>& staff) {
        if (self) {
            // The order of this list matters: serviceTapped() takes its first entry as the
            // default, and staffTiles() and pickStaffFor() refer to staff by position.
            const QList<StaffModel> staffs = checkin_rules::staffChoice(staff);
            self->emit(self->state().copyWith([&staffs](CheckinState& s) { s.staffs = staffs; }));
        }
    };
    auto loaded = safeDataCall<QList<StaffModel>>(std::move(call), std::move(onSuccess));
    co_await std::move(loaded);
}

// Changes what is shown and leaves m_services alone, so narrowing the view does not lose the staff
// already picked.
void CheckinCubit::emitGrouped(const QList<ServiceModel>& services) {
    const QList<ServiceCategoryDTO> groups = checkin_rules::groupByCategory(services);
    emit(state().copyWith([&groups](CheckinState& s) { s.groupServices = groups; }));
}

// Filters the full m_services each time, not the previous result, so deleting letters widens the
// list again. A chosen service that the text hides stays chosen and is still submitted.
void CheckinCubit::searchService(const QString& text) {
    emitGrouped(checkin_rules::searchByName(m_services, text));
}

// Assigning a provider is what marks a service as chosen; there is no separate flag. The first
// service with the id is changed, and an unknown id changes and emits nothing.
void CheckinCubit::selectStaff(const StaffModel& staff, const QString& serviceId) {
    for (ServiceModel& service : m_services) {
        if (service.id.value_or(QString()) == serviceId) {
            service.provider = staff;
            // The whole list is regrouped, so an earlier search result is replaced by the full
            // one.
            emitGrouped(m_services);
            return;
        }
    }
}

void CheckinCubit::deleteStaff(const QString& serviceId) {
    for (ServiceModel& service : m_services) {
        if (service.id.value_or(QString()) == serviceId) {
            // Without a provider the service is no longer chosen, and submit() leaves it out.
            service.provider.reset();
            emitGrouped(m_services);
            return;
        }
    }
}

// True once at least one service has a provider; with no services loaded it is false.
bool CheckinCubit::isValid() const {
    return std::any_of(m_services.begin(), m_services.end(),
                       [](const ServiceModel& s) { return s.provider.has_value(); });
}

// Registers the visitor from the answers in m_customer. Steps that were skipped or not required
// are sent as null. Success shows in m_customer.userId, which submit() tests afterwards, as
// nothing is returned.
QCoro::Task<> CheckinCubit::createCustomer() {
    QPointer<CheckinCubit> self(this);
    const QJsonObject body{
        {QStringLiteral("phoneCode"), DataConstants::shopPhoneCode()},
        {QStringLiteral("firstName"), orNull(m_customer.firstName)},
        {QStringLiteral("phoneNumber"),
         m_customer.phoneNumber ? QJsonValue(EmailStringExt::rawPhone(*m_customer.phoneNumber))
                                : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("email"), orNull(m_customer.email)},
        {QStringLiteral("birthday"), orNull(m_customer.birthday)}};
    const auto client = getIt().get<IdentityApiClient>();
    auto call = client->createCustomer(body);
    std::function<void(CustomerModel)> onSuccess = [self](const CustomerModel& created) {
        if (self) {
            // The service's record replaces the local one as a whole, including the fields the
            // visitor typed.
            self->setCustomer(created);
            if (!created.userId) {
                // A customer the service answers without an id cannot be checked in.
                logError(QStringLiteral("checkin created customer has no id"));
                showFailure();
            }
        }
    };
    auto created = safeDataCall<CustomerModel>(std::move(call), std::move(onSuccess));
    co_await std::move(created);
}

// Books the visit: creates the customer if there is no id yet, sends the services that have a
// provider, then ends in getLastVisit(), which opens the success screen. A call while m_busy is
// set returns at once, so a double tap does not book twice.
QCoro::Task<> CheckinCubit::submit() {
    if (m_busy) {
        co_return;
    }
    QPointer<CheckinCubit> self(this);
    setBusy(true);
    AnimationLoading::showDotLoading();
    try {
        if (!m_customer.userId) {
            co_await createCustomer();
        }
        // Still no id means that createCustomer() did not succeed, so there is nobody to check in.
        if (self && self->m_customer.userId) {
            // May stay empty: handleSettingCheckin() submits without a service step when the shop
            // does not require one, and the log then records is_anyone as true.
            QList<ServiceModel> chosen;
            for (const ServiceModel& service : self->m_services) {
                if (service.provider) {
                    chosen.append(service);
                }
            }
            const QJsonObject body = checkinBody(*self->m_customer.userId, chosen, AppClock::now());
            const auto client = getIt().get<PlatformPlumeoAIClient>();
            auto call = client->checkin(body);
            // Being optional, it tells a call that did not succeed (no value) from a success with
            // an empty list, which still leads to the success screen.
            std::optional<QList<AppointmentModel>> booked;
            std::function<void(QList<AppointmentModel>)> onSuccess =
                [&booked](const QList<AppointmentModel>& list) { booked = list; };
            auto sent =
                self->safeDataCall<QList<AppointmentModel>>(std::move(call), std::move(onSuccess));
            co_await std::move(sent);
            if (self && booked) {
                std::optional<AppointmentModel> first;
                if (!booked->isEmpty()) {
                    first = booked->first();
                }
                logInfo(QStringLiteral("checkin submit success"),
                        {{QStringLiteral("apt.id"), first ? idAttr(*first) : QVariant()},
                         {QStringLiteral("service.count"), static_cast<int>(chosen.size())},
                         {QStringLiteral("is_anyone"), chosen.isEmpty()}});
                co_await self->getLastVisit(first);
            }
        }
    } catch (...) {
        logError(QStringLiteral("checkin submit failed"), {.error = currentLoggedError()});
        showFailure();
    }
    // Runs after success and failure alike, and also when the cubit is gone; just the busy flag
    // needs the cubit.
    AnimationLoading::dismiss();
    if (self) {
        self->setBusy(false);
    }
}

// Last stage of both check-in paths. It fetches the customer's points and the visit note, starts
// the sync for a fresh booking and opens the success screen.
QCoro::Task<> CheckinCubit::getLastVisit(std::optional<AppointmentModel> apt) {
    QPointer<CheckinCubit> self(this);
    const QVariant aptId = apt ? idAttr(*apt) : QVariant();
    try {
        const auto client = getIt().get<ReviewApiClient>();
        auto call =
            client->getVisitCustomer(pref(PrefKeys::shopId), m_customer.userId.value_or(QString()));
        const BaseResponse<VisitCustomerModel> answer = co_await std::move(call);
        if (self) {
            if (answer.data) {
                self->m_customer.points = answer.data->points;
                Q_EMIT self->customerChanged();
            }
            if (apt) {
                // Started and not awaited, so a slow sync does not hold back the success screen.
                // The note is passed along if the answer had data.
                QCoro::Task<> pushed = self->syncAptToPos(
                    *apt, answer.data ? answer.data->note : std::optional<QString>());
            }
        }
    } catch (...) {
        logError(QStringLiteral("checkin getLastVisit failed"),
                 {.error = currentLoggedError(), .attrs = {{QStringLiteral("apt.id"), aptId}}});
    }
    // Outside the try on purpose of order: the check-in is already done by now, so failing to load
    // the points is logged and the visitor still reaches the success screen.
    navigate([](AppNavigator& n) { n.pushReplacementNamed(QStringLiteral("/checkinSuccess")); });
}

void CheckinCubit::clear() {
    setCustomer(CustomerModel{});
}

// An id exists only for a customer the service knows; a typed phone number or name alone does not
// count.
bool CheckinCubit::customerKnown() const {
    return m_customer.userId.has_value();
}

// A visitor without an id gets the plain title. A known customer with the first name Mia gets
// "Welcome back Mia!" on a line above it.
QString CheckinCubit::serviceTitle() const {
    const QString title = QStringLiteral("Select your service");
    if (!customerKnown()) {
        return title;
    }
    return QStringLiteral("Welcome back ") + m_customer.firstName.value_or(QString()) +
           QStringLiteral("!\n") + title;
}

int CheckinCubit::points() const {
    return m_customer.points.value_or(0);
}

// Turns the grouped services into plain maps for QML. It reads the state and not m_services, so an
// active search shows here too. A service without a provider gets chosen false and an empty
// staffName.
QVariantList CheckinCubit::sections() const {
    QVariantList out;
    for (const ServiceCategoryDTO& group : state().groupServices) {
        QVariantList rows;
        for (const ServiceModel& service : group.products.value_or(QList<ServiceModel>{})) {
            const std::optional<StaffModel>& staff = service.provider;
            rows.append(
                QVariantMap{{QStringLiteral("id"), service.id.value_or(QString())},
                            {QStringLiteral("name"), service.name.value_or(QString())},
                            {QStringLiteral("duration"), checkin_rules::durationText(service)},
                            {QStringLiteral("price"), checkin_rules::priceText(service)},
                            {QStringLiteral("chosen"), staff.has_value()},
                            {QStringLiteral("staffName"),
                             staff ? staff->firstName.value_or(QString()) : QString()},
                            {QStringLiteral("anyone"), staff && checkin_rules::isAnyone(*staff)}});
        }
        out.append(QVariantMap{{QStringLiteral("title"), group.name.value_or(QString())},
                               {QStringLiteral("services"), rows}});
    }
    return out;
}

QVariantList CheckinCubit::staffTiles() const {
    QVariantList out;
    // The index is the position in the state's staff list; staffPicked() passes it back and
    // pickStaffFor() looks the person up with it.
    int index = 0;
    for (const StaffModel& staff : state().staffs) {
        out.append(QVariantMap{{QStringLiteral("index"), index++},
                               {QStringLiteral("name"), staff.firstName.value_or(QString())},
                               {QStringLiteral("anyone"), checkin_rules::isAnyone(staff)},
                               {QStringLiteral("avatar"), staff.avatar.value_or(QString())}});
    }
    return out;
}

// Signals only on a real change, so setting the same value twice does not wake the bindings.
void CheckinCubit::setBusy(bool busy) {
    if (m_busy != busy) {
        m_busy = busy;
        Q_EMIT busyChanged();
    }
}

void CheckinCubit::setCustomer(CustomerModel customer) {
    m_customer = std::move(customer);
    Q_EMIT customerChanged();
}

// --- What the kiosk views call ---------------------------------------------------------------

void CheckinCubit::phoneScreenStarted() {
    // The two loads are independent and run side by side; the screen waits for neither.
    QCoro::Task<> shop = getInfoShop();
    QCoro::Task<> qr = getQRCode();
}

// Ignored without consent or while a lookup or submit is running.
void CheckinCubit::phoneEntered(const QString& digits, bool consent) {
    if (!consent || m_busy) {
        return;
    }
    QCoro::Task<> running = runPhoneEntered(digits);
}

// Takes the digits by value, since the caller's string may be gone before the lookup ends.
QCoro::Task<> CheckinCubit::runPhoneEntered(QString digits) {
    QPointer<CheckinCubit> self(this);
    setBusy(true);
    const Lookup outcome = co_await verifyCustomer(digits);
    if (!self) {
        co_return;
    }
    // Must be cleared before handleSettingCheckin() below: that may call submit(), which returns
    // at once while m_busy is set.
    self->setBusy(false);
    if (outcome != Lookup::GoOn) {
        co_return;
    }
    if (!self->m_customer.userId) {
        navigate([](AppNavigator& n) { n.pushNamed(QStringLiteral("/fillName")); });
    } else {
        // A known customer is treated as having finished the email step, so the name, birthday and
        // email screens are passed over and just the service setting counts.
        self->handleSettingCheckin(CheckinStep::fillEmail);
    }
}

void CheckinCubit::nameEntered(const QString& name) {
    if (!nameAccepted(name)) {
        return;
    }
    AppUtils::unfocus();
    // The field is changed in place and not through setCustomer(), so the change signal has to be
    // emitted by hand. The birthday and email steps do the same.
    m_customer.firstName = name;
    Q_EMIT customerChanged();
    handleSettingCheckin(CheckinStep::fillName);
}

void CheckinCubit::birthdayEntered(const QVariant& date) {
    // Both tests are needed: a string is convertible by type, but text that is no date converts to
    // an invalid QDateTime.
    if (!date.canConvert<QDateTime>() || !date.toDateTime().isValid()) {
        return;
    }
    m_customer.birthday = DateTexts::dateToString(date.toDateTime());
    Q_EMIT customerChanged();
    handleSettingCheckin(CheckinStep::fillBirthday);
}

void CheckinCubit::emailEntered(const QString& email) {
    if (!emailAccepted(email)) {
        return;
    }
    AppUtils::unfocus();
    m_customer.email = email;
    Q_EMIT customerChanged();
    handleSettingCheckin(CheckinStep::fillEmail);
}

// Goes on as if the step were finished, leaving its field as it was. 1 stands for the birthday
// step, and other values are taken as the email step.
void CheckinCubit::skipStep(int step) {
    handleSettingCheckin(step == 1 ? CheckinStep::fillBirthday : CheckinStep::fillEmail);
}

void CheckinCubit::serviceScreenStarted() {
    QCoro::Task<> staff = getStaffs();
    QCoro::Task<> services = getServices();
}

void CheckinCubit::serviceTapped(const QString& serviceId) {
    if (state().staffs.isEmpty()) {
        return;  // No staff list yet (loading or failed): nobody to assign.
    }
    // If the visitor must choose the provider, the sheet opens; otherwise the first entry of the
    // staff list is assigned without asking.
    if (DataConstants::shopMetdata.isCheckinProviderRequired == true) {
        QCoro::Task<> picking = pickStaffFor(serviceId);
        return;
    }
    selectStaff(state().staffs.first(), serviceId);
}

// Opens the staff sheet and waits for it to close with the index of the person tapped. The id is
// taken by value because the visitor may take a while and the caller's string would not last.
QCoro::Task<> CheckinCubit::pickStaffFor(QString serviceId) {
    QPointer<CheckinCubit> self(this);
    // The navigator is tracked by a QPointer as well, as this coroutine does not own it.
    QPointer<AppNavigator> navigator(navigatorKey());
    if (!navigator) {
        co_return;
    }
    navigator->openSheet(
        std::make_unique<RoutePage>(
            QStringLiteral("/selectStaff"), QVariant(serviceId),
            RoutesManager::pageUrl(QStringLiteral("screens/checkin/SelectStaffBottomDialog.qml")),
            nullptr, this),
        0.8);
    const QVariant result = co_await qCoro(navigator.data(), &AppNavigator::sheetClosed);
    // A sheet closed without a choice leaves the service unchanged.
    if (!self || !result.isValid() || result.isNull()) {
        co_return;
    }
    bool ok = false;
    const int index = result.toInt(&ok);
    const QList<StaffModel>& staffs = self->state().staffs;
    // The index is checked against the list as it is now, since the staff may have been loaded
    // again while the sheet was open.
    if (ok && index >= 0 && index < staffs.size()) {
        // Copied out first, because selectStaff() emits a new state and a reference would point
        // into the old one.
        const StaffModel picked = staffs.at(index);
        self->selectStaff(picked, serviceId);
    }
}

void CheckinCubit::removeStaffOf(const QString& serviceId) {
    deleteStaff(serviceId);
}

// Closes the sheet with the index as its result, which is what pickStaffFor() is waiting for.
void CheckinCubit::staffPicked(int index) {
    navigate([index](AppNavigator& n) { n.closeSheet(index); });
}

// Needs at least one chosen service; without one the tap does nothing.
void CheckinCubit::submitServices() {
    if (isValid()) {
        QCoro::Task<> submitted = submit();
    }
}

void CheckinCubit::backToPhone() {
    navigate([](AppNavigator& n) { n.pushNamedAndRemoveAll(QStringLiteral("/fillPhone")); });
}

void CheckinCubit::signOut() {
    QCoro::Task<> leaving = signOutSafely();
}

// The customer is cleared before the phone screen opens, so the next visitor does not start with
// the last one's details.
void CheckinCubit::restartKiosk() {
    clear();
    backToPhone();
}

QString CheckinCubit::shopName() const {
    return pref(PrefKeys::shopName);
}

QString CheckinCubit::consentText(const QString& shopName) {
    return checkin_rules::consentText(shopName);
}

bool CheckinCubit::nameAccepted(const QString& text) {
    return checkin_rules::nameAccepted(text);
}

bool CheckinCubit::emailAccepted(const QString& text) {
    return EmailStringExt::emailValid(text);
}

QStringList CheckinCubit::emailSuggestions() {
    return checkin_rules::emailSuggestions();
}
