/*
 * Holds one staff member's weekly hours while they are edited and writes them back as part of the
 * whole staff record. The setters and the picker all end in onChangeBookingHours, which emits a
 * new list; rows turns that list into display maps, and haveChange compares it with the untouched
 * m_staff. A save passes through savePressed (read-only check), onSave (passcode check) and save
 * (the request), in that order. Callbacks and the picker hold a QPointer, since the cubit can be
 * gone when they resume. The tab model at the end owns one cubit and replaces it when a member is
 * set.
 */
#include "screens/settings/staff_member/cubits/staff_working_hours/staff_working_hours_cubit.h"

#include <QPointer>

#include "components/buttons/my_time_picker.h"
#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/staff_events.h"
#include "core/events/ui_events.h"
#include "routes/app_navigator.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/date_texts.h"
#include "utils/dialog_utils.h"

namespace {

// The fixed date only carries the time into the formatter; the pattern has no date part, so it
// never shows.
QString timeLabel(int hour, int minute) {
    return DateTexts::dateToString(QDateTime(QDate(2000, 1, 1), QTime(hour, minute)),
                                   QStringLiteral("hh:mm a"));
}

// Puts a time on a half-hour scale: 9:00 gives 9.0, while 9:01 to 9:59 all give 9.5. With neither
// hour nor minute the result is 7.0.
double listValue(const std::optional<int>& hour, const std::optional<int>& minute) {
    return hour.value_or(7) + (minute.value_or(0) >= 1 ? 0.5 : 0.0);
}

}  // namespace

StaffWorkingHoursCubit::StaffWorkingHoursCubit(StaffModel staff, bool phonePage, QObject* parent)
    : CubitMixin(StaffWorkingHoursState{}, parent),
      m_staff(std::move(staff)),
      m_phonePage(phonePage) {
    // Without stored hours the state stays an empty list, so there are no rows and no day that
    // could be edited.
    if (m_staff.metadata && m_staff.metadata->businessHours) {
        emit(StaffWorkingHoursState{*m_staff.metadata->businessHours});
    }
}

QVariantList StaffWorkingHoursCubit::rows() const {
    QVariantList out;
    const auto& names = DateTexts::weekdayName();
    for (const BusinessHoursDTO& h : state().hours) {
        // An entry without a day, or with a day that has no weekday name, gets no row but stays in
        // the state, so a save still sends it.
        if (!h.day || !names.contains(*h.day)) {
            continue;
        }
        // Only a stored true in offline makes a day count as not working.
        out.append(QVariantMap{
            {QStringLiteral("day"), *h.day},
            {QStringLiteral("name"), names.value(*h.day)},
            {QStringLiteral("working"), h.offline != true},
            {QStringLiteral("start"), h.startHour
                                          ? timeLabel(*h.startHour, h.startMinute.value_or(0))
                                          : QStringLiteral("Select time")},
            {QStringLiteral("end"), h.endHour ? timeLabel(*h.endHour, h.endMinute.value_or(0))
                                              : QStringLiteral("Select time")},
            {QStringLiteral("phoneStart"),
             timeLabel(h.startHour.value_or(0), h.startMinute.value_or(0))},
            {QStringLiteral("phoneEnd"), timeLabel(h.endHour.value_or(0), h.endMinute.value_or(0))},
            {QStringLiteral("startValue"), listValue(h.startHour, h.startMinute)},
            {QStringLiteral("endValue"), listValue(h.endHour, h.endMinute)},
        });
    }
    return out;
}

bool StaffWorkingHoursCubit::haveChange() const {
    if (!m_staff.metadata || !m_staff.metadata->businessHours) {
        return false;
    }
    // The lists are compared by value, so putting an edited time back to what it was can turn this
    // false again.
    return *m_staff.metadata->businessHours != state().hours;
}

bool StaffWorkingHoursCubit::showCancel() const {
    // The property is CONSTANT, so a QML binding does not follow a later change of the role.
    return DataConstants::role != QStringLiteral("Staff");
}

void StaffWorkingHoursCubit::onChangeBookingHours(std::optional<int> day,
                                                  std::optional<QTime> start,
                                                  std::optional<QTime> end,
                                                  std::optional<bool> offline) {
    if (!day) {
        return;
    }
    // The edit is made on a copy, and the state changes only through emit. When no entry has the
    // day, nothing is emitted and no entry is added.
    QList<BusinessHoursDTO> hours = state().hours;
    // The entry of that day, wherever it stands in the list.
    for (BusinessHoursDTO& h : hours) {
        if (h.day != day) {
            continue;
        }
        if (start) {
            h.startHour = start->hour();
            h.startMinute = start->minute();
        }
        if (end) {
            h.endHour = end->hour();
            h.endMinute = end->minute();
        }
        if (offline) {
            h.offline = *offline;
        }
        // The list is moved away while the loop still refers into it, so the return must follow at
        // once. It also means that only the first entry of a day is changed.
        emit(StaffWorkingHoursState{std::move(hours)});
        return;
    }
}

void StaffWorkingHoursCubit::setWorking(int day, bool working) {
    // The times are left alone, so a day switched off and on again shows its earlier hours.
    onChangeBookingHours(day, std::nullopt, std::nullopt, !working);
}

void StaffWorkingHoursCubit::setStart(int day, int hour, int minute) {
    // Passing false for offline switches the day on together with the new time. The remainder
    // keeps the hour in QTime's range: 24 becomes 0, 9 stays 9.
    onChangeBookingHours(day, QTime(hour % 24, minute), std::nullopt, false);
}

void StaffWorkingHoursCubit::setEnd(int day, int hour, int minute) {
    // The list's last choice, the end of the day, is stored as 00:00.
    onChangeBookingHours(day, std::nullopt, QTime(hour % 24, minute), false);
}

void StaffWorkingHoursCubit::pickTimes(int day) {
    // The returned task is dropped; a QCoro coroutine runs on to its end without being awaited.
    runPicker(day);
}

QCoro::Task<> StaffWorkingHoursCubit::runPicker(int day) {
    QPointer<StaffWorkingHoursCubit> self(this);
    QTime start(0, 0);
    QTime end(0, 0);
    for (const BusinessHoursDTO& h : state().hours) {
        if (h.day == day) {
            // A missing hour or minute opens the picker at 0, and a stored 24 is brought to 0
            // because QTime would be invalid with it.
            start = QTime(h.startHour.value_or(0) % 24, h.startMinute.value_or(0));
            end = QTime(h.endHour.value_or(0) % 24, h.endMinute.value_or(0));
        }
    }
    // The date is only a wrapper for the picker; just the times are read back from the result.
    const QDate today = QDate::currentDate();
    QCoro::Task<std::optional<TimePickerResult>> picking =
        MyTimePicker::showPopup(QDateTime(today, start), QDateTime(today, end));
    const std::optional<TimePickerResult> picked = co_await std::move(picking);
    // The pointer is tested first, because isClosed would otherwise be called on a deleted object.
    // An empty result leaves the hours as they were.
    if (!self || isClosed() || !picked) {
        co_return;
    }
    onChangeBookingHours(day, picked->start.time(), picked->end.time(), std::nullopt);
}

void StaffWorkingHoursCubit::savePressed() {
    QPointer<StaffWorkingHoursCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (self) {
            self->onSave();
        }
    });
}

void StaffWorkingHoursCubit::cancel() {
    // Only the event goes out; the edited hours stay in this cubit's state.
    EventBusManager::eventBus().fire(ClearStaffSelectedEvent{});
}

void StaffWorkingHoursCubit::onSave() {
    QPointer<StaffWorkingHoursCubit> self(this);
    StaffPasscodeToAction::verifyPasscode(
        [self] {
            if (self) {
                self->save();
            }
        },
        StaffPermissionType::editStaffBookingHours, {}, this);
}

QCoro::Task<bool> StaffWorkingHoursCubit::save() {
    if (!m_staff.metadata) {
        co_return false;
    }
    // The hours go into a copy, so that m_staff keeps the values haveChange compares with.
    StaffModel copy = m_staff;
    copy.metadata->businessHours = state().hours;
    if (!copy.id) {
        co_return false;
    }
    // Copied before the wait, because the cubit may be deleted before the answer arrives. After
    // the wait the method uses only locals and static members.
    const bool phonePage = m_phonePage;
    AnimationLoading::showDotLoading();
    bool saved = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<StaffModel>> call = client->updateStaffInfo(copy, *copy.id);
        const BaseResponse<StaffModel> answer = co_await std::move(call);
        // An answer whose success is not true and an exception end the same way, with saved false.
        saved = answer.success == true;
    } catch (...) {
        saved = false;
    }
    AnimationLoading::dismiss();
    if (!saved) {
        // A failed save is told, so that it does not look like a saved one.
        DialogUtils::showFailedToast(kSaveFailedText);
        co_return false;
    }
    if (phonePage) {
        EventBusManager::eventBus().fire(SaveStaffSuccessfullyEvent{});
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
    } else {
        // Listeners get the record as it was sent, not the one in the answer.
        EventBusManager::eventBus().fire(UpdateStaffMemberEvent{copy});
    }
    co_return true;
}

StaffWorkingHoursTabModel::~StaffWorkingHoursTabModel() {
    if (m_cubit) {
        m_cubit->close();
    }
}

void StaffWorkingHoursTabModel::setStaff(const QVariant& staff) {
    m_staff = staff;
    if (m_cubit) {
        m_cubit->close();
        // Deletion waits for the event loop, as QML bindings may still use the old cubit until
        // cubitChanged has reached them. The release also leaves m_cubit null, so a value that is
        // no StaffModel results in no cubit.
        m_cubit.release()->deleteLater();
    }
    if (staff.metaType() == QMetaType::fromType<StaffModel>()) {
        m_cubit = std::make_unique<StaffWorkingHoursCubit>(staff.value<StaffModel>(), false);
    }
    Q_EMIT cubitChanged();
}
