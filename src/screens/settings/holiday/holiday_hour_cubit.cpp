/*
 * Edits a draft of the shop's holiday hours and saves it as a whole. The state holds the draft and
 * DataConstants::shopMetdata the saved list, and haveChange compares the two. Each edit copies the
 * list, alters the copy and emits it as a new state. Adding or changing a day sorts again, so an
 * entry's index can move, while edits of the hours or the open flag keep it in place. onSave
 * checks the draft, sends it and then writes it to the shared data.
 */
#include "screens/settings/holiday/holiday_hour_cubit.h"

#include <QJsonArray>
#include <QPointer>
#include <algorithm>

#include "constants/data_constants.h"
#include "screens/create_appointment/widgets/picker_rules.h"
#include "screens/create_appointment/widgets/picker_values.h"
#include "screens/settings/widgets/settings_save.h"
#include "utils/date_pattern.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"

namespace HolidayHourEx {

namespace {

// Both parts must be present: hour 9 without a minute still gives the prompt, while 9 and 30 give
// 9 * 60 + 30 = 570 minutes to format.
QString timeText(std::optional<int> hour, std::optional<int> minute, const QString& none) {
    if (!hour || !minute) {
        return none;
    }
    return picker_rules::durationToString(*hour * 60 + *minute);
}

}  // namespace

QString holidayStartTime(const WorkingHoursModel& entry) {
    return timeText(entry.startHour, entry.startMinute, QStringLiteral("Opens at"));
}

QString holidayEndTime(const WorkingHoursModel& entry) {
    return timeText(entry.endHour, entry.endMinute, QStringLiteral("Closes at"));
}

QString dayText(const WorkingHoursModel& entry) {
    const std::optional<QDateTime> day = entry.dateValue();
    return day ? formatDatePattern(*day, QStringLiteral("EEE, MMM dd")) : QString();
}

// Stores the shop's own start of day as a UTC instant: five hours behind UTC it reads 05:00 on the
// same day, two hours ahead 22:00 on the day before. The Z in the pattern is literal text, so
// toUTC must come first. startOfDay also copes with zones where a clock change skips midnight.
QString storedDate(const QDate& day) {
    return day.startOfDay(DateTimeUtils::shopZone())
        .toUTC()
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz'Z'"));
}

QList<WorkingHoursModel> byDate(QList<WorkingHoursModel> entries) {
    // Keyed once: the date text is read as an instant per entry, not per comparison.
    QList<std::pair<std::optional<QDateTime>, WorkingHoursModel>> keyed;
    keyed.reserve(entries.size());
    for (WorkingHoursModel& entry : entries) {
        // Braces evaluate left to right, so the date is read before the entry is moved from.
        keyed.append({entry.dateValue(), std::move(entry)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // Entries without a readable date go last. Two of them compare as equal, and the stable
        // sort keeps their order.
        if (!a.first || !b.first) {
            return a.first.has_value() && !b.first.has_value();
        }
        return *a.first < *b.first;
    });
    QList<WorkingHoursModel> out;
    out.reserve(keyed.size());
    for (auto& [day, entry] : keyed) {
        out.append(std::move(entry));
    }
    return out;
}

}  // namespace HolidayHourEx

HolidayHourCubit::HolidayHourCubit(QObject* parent)
    : CubitMixin<HolidayHourState>(HolidayHourState{}, parent) {
    emit(HolidayHourState{storedHours()});
}

// Sorted by the same rule as the draft, so a different order in the stored list does not by itself
// count as a change.
QList<WorkingHoursModel> HolidayHourCubit::storedHours() const {
    return HolidayHourEx::byDate(
        DataConstants::shopMetdata.holidayHours.value_or(QList<WorkingHoursModel>{}));
}

bool HolidayHourCubit::haveChange() const {
    return state().holidayHours != storedHours();
}

QVariantList HolidayHourCubit::rows() const {
    QVariantList out;
    for (const WorkingHoursModel& entry : state().holidayHours) {
        out.append(
            QVariantMap{{QStringLiteral("dayText"), HolidayHourEx::dayText(entry)},
                        {QStringLiteral("open"), !entry.offline.value_or(false)},
                        {QStringLiteral("startText"), HolidayHourEx::holidayStartTime(entry)},
                        {QStringLiteral("endText"), HolidayHourEx::holidayEndTime(entry)}});
    }
    return out;
}

// The new entry has a date but no hours, so its row shows the "Opens at" and "Closes at" prompts
// and onSave refuses the list until they are filled in.
void HolidayHourCubit::addHolidayHour(const QDate& day) {
    WorkingHoursModel entry;
    entry.date = HolidayHourEx::storedDate(day);
    QList<WorkingHoursModel> list = state().holidayHours;
    list.append(entry);
    emit(HolidayHourState{HolidayHourEx::byDate(std::move(list))});
}

// Replaces in place without sorting, which suits the callers here because they leave the date
// alone.
void HolidayHourCubit::onChangeHolidayHour(const WorkingHoursModel& entry, int index) {
    QList<WorkingHoursModel> list = state().holidayHours;
    if (index < 0 || index >= list.size()) {
        return;
    }
    list[index] = entry;
    emit(HolidayHourState{std::move(list)});
}

void HolidayHourCubit::onRemove(int index) {
    QList<WorkingHoursModel> list = state().holidayHours;
    if (index < 0 || index >= list.size()) {
        return;
    }
    list.removeAt(index);
    emit(HolidayHourState{std::move(list)});
}

void HolidayHourCubit::addDay(const QVariant& picked) {
    if (const std::optional<QDateTime> day = picker_values::dateOf(picked)) {
        addHolidayHour(day->date());
    }
}

void HolidayHourCubit::changeDay(int index, const QVariant& picked) {
    const std::optional<QDateTime> day = picker_values::dateOf(picked);
    if (!day || index < 0 || index >= state().holidayHours.size()) {
        return;
    }
    QList<WorkingHoursModel> list = state().holidayHours;
    list[index].date = HolidayHourEx::storedDate(day->date());
    // The hours move with the entry. After the sort, index may point to another day, so callers
    // must not reuse it.
    emit(HolidayHourState{HolidayHourEx::byDate(std::move(list))});
}

void HolidayHourCubit::toggleOpen(int index) {
    if (index < 0 || index >= state().holidayHours.size()) {
        return;
    }
    WorkingHoursModel entry = state().holidayHours[index];
    // The first toggle of an entry without the flag closes it. The hours are kept, so opening it
    // again brings them back.
    entry.offline = !entry.offline.value_or(false);
    onChangeHolidayHour(entry, index);
}

void HolidayHourCubit::setStart(int index, int hour, int minute) {
    if (index < 0 || index >= state().holidayHours.size()) {
        return;
    }
    WorkingHoursModel entry = state().holidayHours[index];
    // Hour and minute are set together, because timeText and onSave treat a half-set time as
    // missing.
    entry.startHour = hour;
    entry.startMinute = minute;
    onChangeHolidayHour(entry, index);
}

void HolidayHourCubit::setEnd(int index, int hour, int minute) {
    if (index < 0 || index >= state().holidayHours.size()) {
        return;
    }
    WorkingHoursModel entry = state().holidayHours[index];
    entry.endHour = hour;
    entry.endMinute = minute;
    onChangeHolidayHour(entry, index);
}

void HolidayHourCubit::save() {
    DataConstants::checkReadOnlyInvoke([this] { onSave(); });
}

QCoro::Task<> HolidayHourCubit::onSave() {
    QPointer<HolidayHourCubit> self(this);
    // One copy is checked, sent and stored, so edits made during the request stay in the draft and
    // still count as changes.
    const QList<WorkingHoursModel> list = state().holidayHours;
    if (list.isEmpty()) {
        DialogUtils::showFailedToast(
            QStringLiteral("The holiday hours cannot be empty, please check again!"));
        co_return;
    }
    for (const WorkingHoursModel& entry : list) {
        // The first entry lacking a part of its hours stops the save before anything is sent, and
        // the toast names its day.
        if (!entry.startHour || !entry.startMinute || !entry.endHour || !entry.endMinute) {
            DialogUtils::showFailedToast(QStringLiteral("The holiday hour (") +
                                         HolidayHourEx::dayText(entry) +
                                         QStringLiteral(") cannot be empty, please check again!"));
            co_return;
        }
    }
    QJsonArray holidays;
    for (const WorkingHoursModel& entry : list) {
        holidays.append(entry.toJson());
    }
    const QJsonObject metadata{{QStringLiteral("holidayHours"), holidays}};
    // Held in a local so that the client outlives the awaited call.
    const auto client = settings_save::reviewClient();
    auto call = settings_save::updateShopMetadata(client, settings_save::shopId(), metadata);
    // The shared data is updated even if the page has closed by then; only the final emit needs
    // this object.
    const std::function<void(QJsonValue)> saved = [self, list](QJsonValue) {
        // The metadata is kept in two places, and both get the new list so that they agree.
        if (DataConstants::shopData.metadata) {
            DataConstants::shopData.metadata->holidayHours = list;
        }
        DataConstants::shopMetdata.holidayHours = list;
        DialogUtils::showSuccessToast(QStringLiteral("Update holiday hours successfully"));
        if (self) {
            // The draft is the same, but haveChange may now answer differently, since it compares
            // with the shared list just written.
            self->emit(self->state());
        }
    };
    SafeCallOptions options;
    options.showLoading = &settings_save::dotLoading;
    auto running = safeDataCall<QJsonValue>(std::move(call), saved, std::move(options));
    co_await std::move(running);
}
