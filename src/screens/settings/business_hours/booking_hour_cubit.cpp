/*
 * Edits a shop's weekly booking hours and time zone, for an existing shop or for one being
 * created. The constructor emits the stored week first and then loads the zones, which arrive in a
 * second emit. Each edit copies the state, alters the copy and emits it, and the lists, texts and
 * change flag for the view are derived again on every read. DataConstants holds the saved values:
 * haveChange() compares with them and a successful onSave() updates them. Coroutines that use the
 * cubit after a wait hold a QPointer to it, since it may be destroyed meanwhile.
 */
#include "screens/settings/business_hours/booking_hour_cubit.h"

#include <QCoro/QCoroSignal>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <memory>

#include "components/buttons/my_time_picker.h"
#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "screens/create_appointment/widgets/picker_rules.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "screens/settings/business_hours/timezone_offsets.h"
#include "screens/settings/widgets/settings_save.h"
#include "utils/app_clock.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_request.h"
#include "utils/dialog_utils.h"

namespace {

// Reads the cached zones, one JSON text per zone. A missing key gives an empty list, which
// getTimezones() treats as nothing cached. A text that does not parse is still appended, built
// from an empty object.
QList<TimezoneDTO> storedZones() {
    QList<TimezoneDTO> zones;
    const auto texts = getIt().get<SharedPrefManager>()->getStringList(PrefKeys::timezoneData);
    for (const QString& text : texts.value_or(QStringList{})) {
        zones.append(TimezoneDTO::fromJson(QJsonDocument::fromJson(text.toUtf8()).object()));
    }
    return zones;
}

// Replaces the whole cached list. The offsets go in as received; getTimezones() adjusts them to
// the current moment after reading.
void storeZones(const QList<TimezoneDTO>& zones) {
    QStringList texts;
    for (const TimezoneDTO& zone : zones) {
        texts.append(
            QString::fromUtf8(QJsonDocument(zone.toJson()).toJson(QJsonDocument::Compact)));
    }
    getIt().get<SharedPrefManager>()->setStringList(PrefKeys::timezoneData, texts);
}

// Minutes since midnight, a missing part counting as 0: 9 and 30 give 570, no hour and 30 give 30.
int minutesOf(std::optional<int> hour, std::optional<int> minute) {
    return hour.value_or(0) * 60 + minute.value_or(0);
}

// A wall-clock time of today in the shop's zone, for the picker.
QDateTime shopTimeToday(std::optional<int> hour, std::optional<int> minute) {
    const QDateTime now = DateTimeUtils::convertToShopTz(AppClock::now());
    // Adding seconds to midnight also handles a closing time of 24:00: 1440 minutes land on the
    // next day's midnight, whereas QTime(24, 0) would be invalid.
    return QDateTime(now.date(), QTime(0, 0), now.timeZone())
        .addSecs(qint64(minutesOf(hour, minute)) * 60);
}

// The zone sheet along the bottom; the view closes it after a choice or its chevron.
QCoro::Task<> showSheet(BookingHourCubit* cubit) {
    DialogHost* host = DialogUtils::host();
    if (!host) {
        logWarn(QStringLiteral("zone sheet without a dialog host"));
        co_return;
    }
    DialogRequest::Options options;
    options.component = QUrl(QStringLiteral(
        "qrc:/qt/qml/Plumeo/screens/settings/business_hours/SelectTimezoneView.qml"));
    // The view draws its own sheet along the bottom of the whole window.
    options.placement = DialogRequest::Placement::FullWindow;
    // The sheet works on the cubit directly, so the chosen zone comes back through its methods and
    // not as a result of the dialog.
    options.properties = {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}};
    // The request is held by this coroutine's frame, so the wait below also keeps it alive while
    // the sheet is open.
    DialogRequestPtr request(new DialogRequest(std::move(options)));
    host->openDialog(*request);
    // If the request is already closed when openDialog() returns, its finished signal has passed
    // and waiting for it would never end.
    if (!request->isClosed()) {
        co_await qCoro(request.get(), &DialogRequest::finished);
    }
}

// The week with an absent closed flag read as open, so that switching a day off and on
// again compares equal to the stored week.
QList<WorkingHoursModel> openCounted(QList<WorkingHoursModel> week) {
    for (WorkingHoursModel& day : week) {
        day.offline = day.offline.value_or(false);
    }
    return week;
}

}  // namespace

BookingHourCubit::BookingHourCubit(bool isCreateShop, QObject* parent)
    : CubitMixin<BookingHourState>(BookingHourState{}, parent), m_isCreateShop(isCreateShop) {
    // The week must be emitted before getTimezones() runs. With cached zones that coroutine
    // finishes within this call, and a later emit of this fresh state would wipe its result.
    BookingHourState first;
    first.bookingHours = storedHours();
    emit(first);
    getTimezones();
}

QList<WorkingHoursModel> BookingHourCubit::storedHours() const {
    return DataConstants::shopMetdata.bookingHours.value_or(QList<WorkingHoursModel>{});
}

// Picks in two separate ways: a shop with a real zone is matched by exact, case-sensitive id, any
// other shop by the device's offset. An empty list gives none.
std::optional<TimezoneDTO> BookingHourCubit::preselect(const QList<TimezoneDTO>& zones,
                                                       const QString& shopZone,
                                                       const QString& deviceOffset) {
    if (!shopZone.isEmpty() && shopZone.toLower() != QStringLiteral("etc/utc")) {
        for (const TimezoneDTO& zone : zones) {
            if (zone.id == shopZone) {
                return zone;
            }
        }
        // No fallback to the device's offset here, as that would silently swap the shop's zone for
        // another; getTimezones() builds an entry for the missing zone in settings mode.
        return std::nullopt;
    }
    for (const TimezoneDTO& zone : zones) {
        // The first match wins among zones sharing an offset. An empty device offset matches the
        // first zone, since every text contains the empty one.
        if (zone.offset.value_or(QString()).contains(deviceOffset)) {
            return zone;
        }
    }
    return zones.isEmpty() ? std::nullopt : std::optional<TimezoneDTO>(zones.first());
}

QCoro::Task<> BookingHourCubit::getTimezones() {
    QPointer<BookingHourCubit> self(this);
    QList<TimezoneDTO> zones = storedZones();
    // The request is made only in settings mode and only with nothing cached; a filled cache is
    // used as it is.
    if (zones.isEmpty() && !m_isCreateShop) {
        try {
            const auto client = getIt().get<PlatformPlumeoAIClient>();
            auto call = client->getTimezones();
            const BaseResponse<QList<TimezoneDTO>> answer = co_await std::move(call);
            zones = answer.data.value_or(QList<TimezoneDTO>{});
            // Stored only after a successful answer, so a failed load is tried again next time. An
            // empty answer also reads back as nothing cached.
            storeZones(zones);
        } catch (...) {
            logError(QStringLiteral("timezones load failed"), {currentLoggedError(), {}, {}});
            zones.clear();
        }
        // The cubit may have been destroyed during the request, so this check has to come before
        // any further use of its members.
        if (!self) {
            co_return;
        }
    }
    // One instant serves both the list and the fallback entry, so their offsets agree. The
    // adjustment precedes preselect() because offsets move with daylight saving: America/Chicago
    // is -06:00 in winter and -05:00 in summer.
    const QDateTime shownAt = AppClock::now();
    zones = timezone_offsets::atInstant(std::move(zones), shownAt);
    const QString shopZone = DataConstants::shopData.timezone.value_or(QString());
    std::optional<TimezoneDTO> chosen = preselect(zones, shopZone, DateTimeUtils::localTimeZone());
    if (!chosen && !m_isCreateShop && !shopZone.isEmpty() &&
        shopZone.toLower() != QStringLiteral("etc/utc")) {
        // The shop keeps its own zone when the list lacks it: shown first and chosen, so
        // that the hours can be saved without picking another zone.
        chosen = timezone_offsets::entryFor(shopZone, DataConstants::shopData.timeOffset, shownAt);
        zones.prepend(*chosen);
    }
    // Copied only now, after the wait, so that hours edited while the zones were loading are kept.
    BookingHourState next = state();
    next.timezones = zones;
    next.selectedTimezone = chosen;
    emit(std::move(next));
}

// Missing parts become empty text: a zone with id Asia/Tokyo and no offset reads "(GMT)
// Asia/Tokyo".
QString BookingHourCubit::zoneText(const TimezoneDTO& zone) {
    return QStringLiteral("(GMT") + zone.offset.value_or(QString()) + QStringLiteral(") ") +
           zone.id.value_or(QString());
}

QString BookingHourCubit::timesText(const WorkingHoursModel& hours) {
    return picker_rules::durationToString(minutesOf(hours.startHour, hours.startMinute)) +
           QStringLiteral(" -> ") +
           picker_rules::durationToString(minutesOf(hours.endHour, hours.endMinute));
}

QVariantList BookingHourCubit::rows() const {
    QVariantList out;
    const auto& names = DateTexts::weekdayName();
    for (const WorkingHoursModel& hours : state().bookingHours) {
        if (!hours.day || !names.contains(*hours.day)) {
            continue;  // kept and sent, not shown
        }
        // setDayOpen() and pickTimes() find their entry by this day number. A row index would not
        // do, since skipped entries shift the rows against the stored list.
        out.append(QVariantMap{{QStringLiteral("day"), *hours.day},
                               {QStringLiteral("name"), names.value(*hours.day)},
                               {QStringLiteral("times"), timesText(hours)},
                               {QStringLiteral("open"), !hours.offline.value_or(false)}});
    }
    return out;
}

QString BookingHourCubit::timezoneText() const {
    const auto& zone = state().selectedTimezone;
    return zone ? zoneText(*zone) : QString();
}

bool BookingHourCubit::haveChange() const {
    // Both sides are normalised, because an absent flag and an explicit false would otherwise
    // compare as different. The order of the days counts too.
    if (openCounted(state().bookingHours) != openCounted(storedHours())) {
        return true;
    }
    const auto& zone = state().selectedTimezone;
    const std::optional<QString> chosen = zone ? zone->id : std::nullopt;
    // Compares optionals, so none equals none. A shop saved without a zone counts as changed once
    // a zone is preselected, even before the user touches anything.
    return chosen != DataConstants::shopData.timezone;
}

QVariantList BookingHourCubit::shownZones() const {
    // The search text decides, not whether there are hits: a search that finds nothing shows an
    // empty list instead of all zones.
    const QList<TimezoneDTO>& list =
        m_searchText.isEmpty() ? state().timezones : state().timezonesFilter;
    const auto& selected = state().selectedTimezone;
    QVariantList out;
    for (const TimezoneDTO& zone : list) {
        out.append(QVariantMap{
            {QStringLiteral("id"), zone.id.value_or(QString())},
            {QStringLiteral("text"), zoneText(zone)},
            {QStringLiteral("selected"), selected.has_value() && selected->id == zone.id}});
    }
    return out;
}

void BookingHourCubit::onChangeBookingHours(std::optional<int> day, std::optional<QTime> start,
                                            std::optional<QTime> end, std::optional<bool> offline) {
    // Weekdays count from 1, so a missing day, 0 and negative numbers are refused. A number
    // without an entry also leaves the state alone, with no emit.
    if (!day || *day - 1 < 0) {
        return;
    }
    QList<WorkingHoursModel> list = state().bookingHours;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&day](const WorkingHoursModel& h) { return h.day == day; });
    if (it == list.end()) {
        return;
    }
    // An absent argument keeps the stored part, which lets the switch leave the hours alone and
    // the picker leave the closed flag alone.
    if (offline) {
        it->offline = *offline;
    }
    if (start) {
        it->startHour = start->hour();
        it->startMinute = start->minute();
    }
    if (end) {
        it->endHour = end->hour();
        it->endMinute = end->minute();
    }
    BookingHourState next = state();
    next.bookingHours = std::move(list);
    emit(std::move(next));
}

void BookingHourCubit::onChangeTimezone(const TimezoneDTO& zone) {
    const auto& selected = state().selectedTimezone;
    // Choosing the current zone again emits nothing. Identity is the id alone; a differing offset
    // or name is ignored.
    if (selected && selected->id == zone.id) {
        return;
    }
    BookingHourState next = state();
    // The argument may refer into the current state's list, as it does from chooseZone(), so it is
    // copied before emit replaces that state.
    next.selectedTimezone = zone;
    // Withdraws the missing-zone mark that onSave() or onNext() may have set.
    next.timezoneIsEmpty = false;
    emit(std::move(next));
}

// Looks in the zone's name only, ignoring case, not in its id or offset. Empty text leaves no
// hits, which is harmless because shownZones() then uses the full list.
void BookingHourCubit::onSearchTimezone(const QString& text) {
    QList<TimezoneDTO> hits;
    if (!text.isEmpty()) {
        const QString needle = text.toLower();
        for (const TimezoneDTO& zone : state().timezones) {
            if (zone.name.value_or(QString()).toLower().contains(needle)) {
                hits.append(zone);
            }
        }
    }
    BookingHourState next = state();
    next.timezonesFilter = std::move(hits);
    emit(std::move(next));
}

void BookingHourCubit::onSearchText(const QString& text) {
    // Set before the emit inside onSearchTimezone(), because searchText and shownZones are re-read
    // on that signal and must see the new text.
    m_searchText = text;
    onSearchTimezone(text.trimmed());
}

void BookingHourCubit::chooseZone(const QString& id) {
    for (const TimezoneDTO& zone : state().timezones) {
        if (zone.id.value_or(QString()) == id) {
            onChangeTimezone(zone);
            // Leaving at once matters beyond speed: the emit has replaced the state whose list
            // this loop walks.
            return;
        }
    }
}

void BookingHourCubit::openTimezoneSheet() {
    // Text and hits are both cleared before the emit, so a reopened sheet starts with the full
    // list.
    m_searchText.clear();
    BookingHourState next = state();
    next.timezonesFilter.clear();
    emit(std::move(next));
    showSheet(this);
}

// The view speaks of open, the model of offline, hence the negation: open true stores offline
// false.
void BookingHourCubit::setDayOpen(int day, bool open) {
    onChangeBookingHours(day, std::nullopt, std::nullopt, !open);
}

void BookingHourCubit::pickTimes(int day) {
    // The task is dropped on purpose of the void signature QML calls; a QCoro task starts at once
    // and runs on without its handle.
    pickTimesTask(day);
}

QCoro::Task<> BookingHourCubit::pickTimesTask(int day) {
    QPointer<BookingHourCubit> self(this);
    const auto& list = state().bookingHours;
    const auto it = std::find_if(list.cbegin(), list.cend(),
                                 [day](const WorkingHoursModel& h) { return h.day == day; });
    if (it == list.cend()) {
        co_return;
    }
    // Both times are taken before the wait, since the iterator points into a state that may be
    // replaced while the picker is open.
    const QDateTime start = shopTimeToday(it->startHour, it->startMinute);
    const QDateTime end = shopTimeToday(it->endHour, it->endMinute);
    auto shown = MyTimePicker::showPopup(start, end);
    const std::optional<TimePickerResult> picked = co_await std::move(shown);
    if (!self) {
        co_return;
    }
    if (!picked) {
        // Dismissing the picker passes no new parts: the hours stay as they are, but a state is
        // still emitted.
        self->onChangeBookingHours(day);
        co_return;
    }
    // Looks the entry up again by day, so other edits made while the picker was open survive.
    self->onChangeBookingHours(day, picked->start.time(), picked->end.time());
}

void BookingHourCubit::save() {
    DataConstants::checkReadOnlyInvoke([this] { onSave(); });
}

QCoro::Task<> BookingHourCubit::onSave() {
    QPointer<BookingHourCubit> self(this);
    // Hours and zone are copied before the request. What gets recorded as saved is thus exactly
    // what was sent, and edits made during the request still count as changes.
    const QList<WorkingHoursModel> hours = state().bookingHours;
    if (hours.isEmpty()) {
        DialogUtils::showFailedToast(
            QStringLiteral("The booking hours cannot be empty, please check again!"));
        co_return;
    }
    if (!state().selectedTimezone) {
        BookingHourState next = state();
        // A missing zone is reported through the state and nothing is sent; onChangeTimezone()
        // clears the mark.
        next.timezoneIsEmpty = true;
        emit(std::move(next));
        co_return;
    }
    const TimezoneDTO zone = *state().selectedTimezone;
    QJsonArray week;
    // Sends the whole week, including entries that rows() hides for lack of a known weekday.
    for (const WorkingHoursModel& h : hours) {
        week.append(h.toJson());
    }
    const QJsonObject body{
        {QStringLiteral("timezone"), zone.id.value_or(QString())},
        {QStringLiteral("timeOffset"), zone.offset.value_or(QString())},
        {QStringLiteral("metadata"), QJsonObject{{QStringLiteral("bookingHours"), week}}}};
    const auto client = settings_save::reviewClient();
    auto call = client->updateInfoShop(settings_save::shopId(), body);
    const std::function<void(QJsonValue)> saved = [self, hours, zone](QJsonValue) {
        // The week is held in two places. This copy exists only if the shop has metadata, while
        // shopMetdata is the one storedHours() reads, so it is updated in any case.
        if (DataConstants::shopData.metadata) {
            DataConstants::shopData.metadata->bookingHours = hours;
        }
        DataConstants::shopMetdata.bookingHours = hours;
        DataConstants::shopData.timezone = zone.id;
        DataConstants::shopData.timeOffset = zone.offset;
        // The new zone applies to every time shown from now on.
        shopTimezoneName = zone.id.value_or(QString());
        getIt().get<SharedPrefManager>()->setString(PrefKeys::timezone, shopTimezoneName);
        DialogUtils::showSuccessToast(QStringLiteral("Update booking hours successfully"));
        // The shared values above are updated even if the cubit is gone; only this step needs it.
        // Emitting the unchanged state makes haveChange be read again against the new saved
        // values, which turns it false if nothing was edited meanwhile.
        if (self) {
            self->emit(self->state());
        }
    };
    SafeCallOptions options;
    options.showLoading = &settings_save::dotLoading;
    auto running = safeDataCall<QJsonValue>(std::move(call), saved, std::move(options));
    co_await std::move(running);
}

void BookingHourCubit::onNext() {
    if (!state().selectedTimezone) {
        BookingHourState next = state();
        next.timezoneIsEmpty = true;
        emit(std::move(next));
        return;
    }
    const TimezoneDTO& zone = *state().selectedTimezone;
    ShopModel& draft = CreateShopDataHolder::ins().shop;
    draft.timezone = zone.id;
    draft.timeOffset = zone.offset;
    // Starts from the draft's existing metadata, so that values already in it are not lost when
    // the week is added.
    ShopMetadataModel metadata = draft.metadata.value_or(ShopMetadataModel{});
    metadata.businessHours = state().bookingHours;
    draft.metadata = std::move(metadata);
    // The draft is filled before the navigator is looked up, so it keeps the entries even when
    // there is none to open the next step.
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(QStringLiteral("/staffMemberForCreateShop"));
    }
}

void BookingHourCubit::onBack() {
    // Captures nothing from the cubit, so the dialog can run it later without depending on the
    // cubit still existing.
    const auto close = [] {
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
    };
    if (!haveChange()) {
        close();
        return;
    }
    OkDialogOptions options;
    options.isCancel = true;
    options.title = QStringLiteral("Confirm");
    options.titleOK = QStringLiteral("Ok");
    options.titleCancel = QStringLiteral("Cancel");
    // Only confirming leaves the page. The edits need no undoing, since they live in this cubit's
    // state and the saved values were never altered.
    options.okAction = close;
    DialogUtils::showOkDialog(
        QStringLiteral("Any changes will be removed. Do you want to remove them?"), options);
}
