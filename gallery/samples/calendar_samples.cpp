/*
 * Brings the main shell's calendar tab into its various states for the gallery. Most samples come
 * from calendarState, whose opened function waits for the tab's scope to finish loading and then
 * hands it to a step. The steps work through the header, the day grid's gestures or the modify
 * cubit, and those that need a booking look it up by id on the shown day and do nothing if it is
 * not there. The empty calendar is made differently, by clearing the staff in the store.
 */
#include "gallery_sample.h"

#include <QTimeZone>
#include <algorithm>

#include "gallery_gestures.h"
#include "local_store.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/cubits/modify_apt_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/appointment_list/widgets/day_grid_gestures.h"
#include "screens/appointment_list/widgets/staff_header_actions.h"

namespace {

namespace gestures = gallery_gestures;

// The calendar tab's holders once its day has loaded.
CalendarTabScope* loadedScope() {
    CalendarTabScope* scope = nullptr;
    // The scope is looked up again on each check, since it may not exist when the wait begins. It
    // is captured by reference so that the last one found is still at hand for the return; callers
    // must allow for null.
    gestures::waitFor([&scope] {
        scope = gestures::find<CalendarTabScope>();
        return scope && scope->content() != QStringLiteral("loading");
    });
    return scope;
}

// A booking of the shown day by its item id.
std::optional<AppointmentModel> shownApt(CalendarTabScope& scope, const char* id) {
    // The search covers just the staff on the grid and the selected day. The first match is
    // returned as a copy, so it stays valid if the list's state changes later.
    const QDateTime day = scope.grid()->selectedDay();
    for (const StaffModel& staff : scope.grid()->staffs()) {
        for (const AppointmentModel& apt :
             scope.list().state().aptsForStaffDay(staff.staffId(), day)) {
            if (apt.id == QString::fromLatin1(id)) {
                return apt;
            }
        }
    }
    return std::nullopt;
}

// The centre of a card on the day grid (grid pixels).
std::optional<QPointF> cardCentre(CalendarTabScope& scope, const char* id) {
    DayGridModel& grid = *scope.grid();
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QModelIndex i = grid.index(row);
        if (grid.data(i, DayGridModel::AptId).toString() == QString::fromLatin1(id)) {
            // The x value is the middle of the card, while y lies a fixed 12 pixels below its top
            // edge, whatever its height. A card at x 100 and y 200 with a width of 80 gives the
            // point (140, 212).
            return QPointF(grid.data(i, DayGridModel::CardX).toDouble() +
                               grid.data(i, DayGridModel::CardWidth).toDouble() / 2,
                           grid.data(i, DayGridModel::CardY).toDouble() + 12);
        }
    }
    return std::nullopt;
}

// The middle of a column's 15-minute slot (grid pixels).
QPointF slotPoint(const CalendarTabScope& scope, int column, int slot) {
    const double w = scope.grid()->columnWidth();
    return QPointF(column * w + w / 2, slot * DayGridModel::kSlotHeight + 12);
}

// Scrolls the day grid as a hand would, so that a column's slot is near its top left.
void showAt(const CalendarTabScope& scope, int column, int slot) {
    QQuickItem* body = gestures::item(QStringLiteral("dayGrid"));
    if (!body) {
        return;
    }
    // The floor of 0 matters when the content is smaller than the view: std::clamp below needs an
    // upper bound that is not less than its lower one.
    const double maxX = std::max(0.0, body->property("contentWidth").toDouble() - body->width());
    const double maxY = std::max(0.0, body->property("contentHeight").toDouble() - body->height());
    body->setProperty("contentX", std::clamp(column * scope.grid()->columnWidth(), 0.0, maxX));
    // Two slots are left visible above the wanted one, so slot 25 scrolls to 23 slot heights.
    // Slots 0 and 1 would give a negative offset, which the clamp turns into 0.
    body->setProperty("contentY", std::clamp((slot - 2) * DayGridModel::kSlotHeight, 0.0, maxY));
    gestures::wait(300);
}

using ScopeStep = std::function<void(CalendarTabScope&)>;

GallerySample calendarState(const char* state, ScopeStep step, const char* onlyAt = "") {
    GallerySample s;
    s.route = QStringLiteral("/mainShell");
    s.state = QString::fromLatin1(state);
    s.onlyAt = QString::fromLatin1(onlyAt);
    // The holder passed in is ignored, because the steps need the tab's scope and not the shell's
    // holder. The step is moved into the lambda, which outlives this call.
    s.opened = [step = std::move(step)](QObject*) {
        if (CalendarTabScope* scope = loadedScope()) {
            step(*scope);
            gestures::wait(300);
        }
    };
    return s;
}

void select(CalendarTabScope& scope, const char* id) {
    if (const auto apt = shownApt(scope, id)) {
        scope.modify().selectAppointment(*apt, {});
    }
}

// 12:15 to 13:00 in Liam's column, picked by a press and a drag down.
void pickRange(CalendarTabScope& scope) {
    // With fewer than five columns the last one is used instead: three columns give index 2.
    const int column = std::min(4, scope.grid()->columnCount() - 1);
    showAt(scope, column, 25);
    DayGridGestures& g = *scope.grid()->gestures();
    const QPointF from = slotPoint(scope, column, 25);
    const QPointF to = slotPoint(scope, column, 27);
    g.press(from.x(), from.y());
    // The drag covers two slot heights in six moves, a third of a slot each. The last move lands
    // exactly on the release point, so letting go causes no further jump. Slot 27 starts at 12:45,
    // and the range includes it, hence the end at 13:00.
    for (int i = 1; i <= 6; ++i) {
        const QPointF at = from + (to - from) * i / 6.0;
        g.move(at.x(), at.y());
        gestures::wait(20);
    }
    g.release(to.x(), to.y());
}

// Mia's 14:30 booking held and carried to 15:30 in Liam's column; let go when asked.
void carryCard(CalendarTabScope& scope, bool letGo) {
    showAt(scope, 2, 33);
    const auto centre = cardCentre(scope, "apt-39");
    if (!centre) {
        return;
    }
    DayGridGestures& g = *scope.grid()->gestures();
    // The delay is set before the press and is far shorter than the pause after it, so the card
    // can be lifted before the first move arrives. It is not set back afterwards.
    g.setLiftDelay(1);
    g.press(centre->x(), centre->y());
    gestures::wait(120);
    // Two columns to the right and four slots of 15 minutes down, which is the hour from 14:30 to
    // 15:30.
    const QPointF to(centre->x() + 2 * scope.grid()->columnWidth(),
                     centre->y() + 4 * DayGridModel::kSlotHeight);
    for (int i = 1; i <= 8; ++i) {
        const QPointF at = *centre + (to - *centre) * i / 8.0;
        g.move(at.x(), at.y());
        gestures::wait(20);
    }
    // Without the release the gesture stays in progress, and that is the state the lifted-card
    // sample shows.
    if (letGo) {
        g.release(to.x(), to.y());
        gestures::waitForItem(QStringLiteral("confirmReschedule"));
    }
}

}  // namespace

// The calendar tab is the main shell's first tab: the states met on it. Its first view (the
// owner's day grid, the staff member's three days on a phone) is the shell's own picture.
QList<GallerySample> gallery_samples::calendar() {
    return {
        calendarState("calendar-agenda", [](CalendarTabScope& s) { s.header()->switchView(); }),
        calendarState("calendar-month-strip",
                      [](CalendarTabScope& s) { s.header()->toggleFormat(); }),
        calendarState("calendar-month-dialog",
                      [](CalendarTabScope& s) { s.header()->chooseMonth(); }),
        calendarState("calendar-year-dialog",
                      [](CalendarTabScope& s) { s.header()->chooseYear(); }),
        calendarState("calendar-staff-menu",
                      [](CalendarTabScope&) {
                          // The first member's header; the "Anyone" lanes have no menu.
                          QObject* found = gestures::findObject([](QObject* o) {
                              auto* actions = qobject_cast<StaffHeaderActions*>(o);
                              return actions && actions->tappable();
                          });
                          if (auto* actions = qobject_cast<StaffHeaderActions*>(found)) {
                              // The header item itself is the parent of the actions object, and
                              // tap receives it as a QQuickItem.
                              actions->tap(qobject_cast<QQuickItem*>(actions->parent()));
                              gestures::waitForItem(QStringLiteral("staffHeaderPopover"));
                          }
                      }),
        calendarState("calendar-picked-range", pickRange),
        calendarState("calendar-lifted-card", [](CalendarTabScope& s) { carryCard(s, false); }),
        calendarState("calendar-reschedule", [](CalendarTabScope& s) { carryCard(s, true); }),
        // A shop without staff members: the empty view and its link.
        [] {
            // Built by a lambda called on the spot, because calendarState has no parameter for
            // serve.
            GallerySample s;
            s.route = QStringLiteral("/mainShell");
            s.state = QStringLiteral("calendar-empty");
            s.serve = [](LocalStore& store) { store.collection(QStringLiteral("staff")) = {}; };
            return s;
        }(),
        calendarState(
            "calendar-panel-detail", [](CalendarTabScope& s) { select(s, "apt-39"); }, "tablet"),
        calendarState(
            "calendar-panel-block", [](CalendarTabScope& s) { select(s, "block-1"); }, "tablet"),
        calendarState(
            "calendar-panel-new",
            [](CalendarTabScope& s) {
                if (!s.grid()->staffs().isEmpty()) {
                    // Reusing the shown day's zone keeps 13:00 the same wall time as on the grid,
                    // even if the machine runs in another zone.
                    const QDateTime day = s.grid()->selectedDay();
                    s.modify().selectStaff(s.grid()->staffs().at(2),
                                           QDateTime(day.date(), QTime(13, 0), day.timeZone()), 45);
                }
            },
            "tablet"),
        calendarState(
            "calendar-panel-edit",
            [](CalendarTabScope& s) {
                if (const auto apt = shownApt(s, "apt-39")) {
                    s.modify().onEditAppointment(*apt);
                }
            },
            "tablet"),
        calendarState(
            "calendar-panel-checkout",
            [](CalendarTabScope& s) {
                if (const auto apt = shownApt(s, "apt-43")) {
                    s.modify().onCheckout(*apt);
                }
            },
            "tablet"),
    };
}
