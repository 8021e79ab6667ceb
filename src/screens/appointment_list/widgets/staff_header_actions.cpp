/*
 * Handles a tap on a staff column's header. tap() tests the role and the id, passes the read-only
 * check, shows a popover and waits for its result: "edit" opens the staff member route, "off"
 * creates a time off for the selected day. That day comes from a process-wide source if one is
 * set, otherwise from the calendar's state.
 */
#include "screens/appointment_list/widgets/staff_header_actions.h"

#include <stdexcept>

#include "constants/data_constants.h"
#include "core/logging/app_logger.h"
#include "routes/app_navigator.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/settings/staff_member/repos/time_off_repo.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"

namespace {

const QUrl kPopover(
    QStringLiteral("qrc:/qt/qml/Plumeo/screens/appointment_list/widgets/StaffHeaderPopover.qml"));

std::function<QDateTime()>& daySource() {
    // Built on first use, so setDaySource() does not depend on the order in which statics are
    // initialised.
    static std::function<QDateTime()> source;
    return source;
}

QDateTime selectedDay() {
    if (daySource()) {
        return daySource()();
    }
    // A std::logic_error from the calendar cubit leads to the shop's current time; other
    // exceptions pass on to the caller.
    try {
        return DayOfCalendarCubit::ins().state().date;
    } catch (const std::logic_error&) {
        return DateTimeUtils::asWallClock(DateTimeUtils::shopNow());
    }
}

}  // namespace

StaffHeaderActions::StaffHeaderActions(QObject* parent) : QObject(parent) {}

void StaffHeaderActions::setDaySource(std::function<QDateTime()> source) {
    daySource() = std::move(source);
}

bool StaffHeaderActions::isTappable(const QString& role, const QString& staffId) {
    // The word is found at any position and in any case, so an id like "Anyone-2" is not tappable
    // either.
    return role != QStringLiteral("Staff") &&
           !staffId.contains(QStringLiteral("anyone"), Qt::CaseInsensitive);
}

QVariantMap StaffHeaderActions::editScheduleArgument(const QString& staffId) {
    return {{QStringLiteral("staffId"), staffId}, {QStringLiteral("isWorkingHour"), false}};
}

void StaffHeaderActions::setStaffId(const QString& id) {
    if (m_staffId != id) {
        m_staffId = id;
        Q_EMIT staffIdChanged();
    }
}

bool StaffHeaderActions::tappable() const {
    return isTappable(DataConstants::role, m_staffId);
}

void StaffHeaderActions::tap(QQuickItem* anchor) {
    if (!tappable()) {
        return;
    }
    // Guarded pointers, because the callback and the wait for the popover can outlast this object
    // and the cell.
    QPointer<StaffHeaderActions> self(this);
    QPointer<QQuickItem> cell(anchor);
    DataConstants::checkReadOnlyInvoke([self, cell] {
        if (!self || !cell) {
            return;
        }
        PopoverOptions options;
        options.direction = PopoverDirection::Bottom;
        auto shown = DialogUtils::showPopoverView(cell, kPopover, 89, 190, options);
        // The coroutine takes what it needs as parameters, which are kept in its frame. Captures
        // would live in the lambda object, which is gone at the end of this statement while the
        // coroutine still waits.
        [](QPointer<StaffHeaderActions> self, QCoro::Task<QVariant> shown) -> QCoro::Task<> {
            const QString choice = (co_await std::move(shown)).toString();
            if (!self) {
                co_return;
            }
            // Any other result, such as the empty string of a null variant, does nothing.
            if (choice == QLatin1String("edit")) {
                self->editSchedule();
            } else if (choice == QLatin1String("off")) {
                // Read after the choice, so it is the day selected at that moment, not at the tap.
                const QDateTime day = selectedDay();
                QCoro::Task<> off = self->setNotWorking(day);
                co_await std::move(off);
            }
        }(self, std::move(shown));
    });
}

void StaffHeaderActions::editSchedule() {
    // Tested here as well because QML can call this without going through tap().
    if (m_staffId.isEmpty() || DataConstants::role == QStringLiteral("Staff")) {
        return;
    }
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(QStringLiteral("/staffMember"), editScheduleArgument(m_staffId));
    }
}

QCoro::Task<> StaffHeaderActions::setNotWorking(QDateTime day) {
    // A failure is logged and goes no further, so the coroutine started in tap() ends normally.
    try {
        TimeOffDTO dto;
        dto.fromDate = DateTimeUtils::startOfDayAsUtc(day);
        dto.toDate = DateTimeUtils::endOfDayAsUtc(day);
        dto.note = QString();
        // A copy, so that moving it into the call leaves m_staffId intact.
        QString staffId = m_staffId;
        QCoro::Task<> create = TimeOffRepo::instance().createTimeOff(std::move(staffId), dto);
        co_await std::move(create);
    } catch (...) {
        logError(QStringLiteral("set staff not working failed"),
                 LogErrorArgs{currentLoggedError(), QString(), {}});
    }
}
