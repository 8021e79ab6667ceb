#include "screens/appointment_list/widgets/day_grid_model.h"

#include <algorithm>
#include <cmath>

#include "screens/appointment/cubit/timeslots_cubit.h"

// The grid's rows start at 06:00, hours before most shops open: a day opens scrolled to
// its working hours, or on today to the current hour once the day is under way.
void DayGridModel::checkOpening() {
    const QDate day = selectedDay().date();
    if (!day.isValid() || day == m_openedDay) {
        return;
    }
    constexpr int kSlots = 76;  // 06:00 to 01:00 in quarter hours
    // The members' columns; on the staff side the member's three day columns.
    QStringList ids;
    for (int column = 0; column < columnCount(); ++column) {
        // The "Anyone" lanes take bookings at any hour; the team's hours decide.
        if (!columnStaffId(column).contains(QStringLiteral("anyone"), Qt::CaseInsensitive)) {
            ids.append(columnStaffId(column));
        }
    }
    ids << QStringLiteral("staffIdYesterday") << QStringLiteral("staffIdToday")
        << QStringLiteral("staffIdTomorrow");
    int first = -1;
    for (int slot = 0; slot < kSlots && first < 0; ++slot) {
        for (const QString& id : std::as_const(ids)) {
            if (m_slots.availableTime(id, slot)) {
                first = slot;
                break;
            }
        }
    }
    if (first < 0) {
        return;  // the working hours are still on their way, or nobody works
    }
    double y = first * kSlotHeight;
    if (m_showNow) {
        const double hourTop = std::floor(m_nowY / (4 * kSlotHeight)) * 4 * kSlotHeight;
        y = std::max(y, hourTop);
    }
    m_openedDay = day;
    m_openingY = y;
    Q_EMIT dayOpened();
}
