/*
 * Turns taps in the calendar and appointment events from the bus into one current ModifyAptState.
 * On a tablet a selection is emitted as state; on other devices it opens a modal sheet and leaves
 * the state alone, while bus events, edits, checkouts and view changes emit on both. Choosing a
 * staff column goes through the passcode gate first, and dismissing asks first while a form may
 * hold unsaved work. Each state is built from scratch with m_viewType copied in, so nothing else
 * of the previous selection carries over.
 */
#include "screens/appointment_list/cubits/modify_apt_cubit.h"

#include <QPointer>

#include "core/events/appointment_events.h"
#include "models/base/record_shop_time.h"
#include "routes/app_navigator.h"
#include "routes/navigation_state_ext.h"
#include "screens/appointment_list/appointment_utils.h"
#include "screens/checkout/checkout_page_argument.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/app_utils.h"
#include "utils/dialog_utils.h"

namespace {

// Without a navigator the request is dropped silently, so callers need no check of their own.
void openSheet(const QString& name, const QVariant& argument) {
    if (AppNavigator* navigator = navigatorKey()) {
        NavigationStateExt::showCupertinoModalNamed(*navigator, name, argument);
    }
}

}  // namespace

ModifyAptCubit::ModifyAptCubit(QObject* parent)
    : CubitMixin<ModifyAptState>(ModifyAptState{}, parent) {
    EventBus& bus = EventBusManager::eventBus();
    m_subscriptions.push_back(bus.on<NewAptEvent>(
        this, [this](const NewAptEvent&) { emitKind(ModifyAptState::Kind::ModifyAptInitial); }));
    m_subscriptions.push_back(
        bus.on<DeleteAppointmentEvent>(this, [this](const DeleteAppointmentEvent& e) {
            // Another desk's deletion does not discard what is composed here.
            if (isShown(e.appointment)) {
                emitKind(ModifyAptState::Kind::ModifyAptInitial);
            }
        }));
    // An update can carry several records; they are grouped and the first group becomes the
    // selection. With no groups the current state stays.
    m_subscriptions.push_back(bus.on<UpdateAptEvent>(this, [this](const UpdateAptEvent& e) {
        const QList<AppointmentModel> groups = AppointmentUtils::groupAptList(e.appointments);
        if (!groups.isEmpty()) {
            emitKind(ModifyAptState::Kind::SelectedAptState, groups.first());
        }
    }));
    // The event's appointment replaces whatever was current, so a state reader sees the record
    // with its new status.
    m_subscriptions.push_back(
        bus.on<UpdateAptStatusEvent>(this, [this](const UpdateAptStatusEvent& e) {
            emitKind(ModifyAptState::Kind::SelectedAptState, e.appointment);
        }));
}

// Leaving out `apt` clears the appointment, and staff, start and totalTime fall back to none
// because `next` starts empty.
void ModifyAptCubit::emitKind(ModifyAptState::Kind kind, std::optional<AppointmentModel> apt) {
    ModifyAptState next;
    next.kind = kind;
    next.appointment = std::move(apt);
    next.viewType = m_viewType;
    emit(std::move(next));
}

bool ModifyAptCubit::isShown(const AppointmentModel& deleted) const {
    const std::optional<AppointmentModel>& shown = state().appointment;
    // A SelectedStaffState holds no appointment, so a deletion leaves a new booking in place.
    if (!shown) {
        return false;
    }
    // Empty group ids must not match each other: records 7 and 9, both with an empty
    // appointmentId, would otherwise count as one group, and deleting 7 would close 9.
    const bool sameGroup = deleted.appointmentId && shown->appointmentId &&
                           !deleted.appointmentId->isEmpty() &&
                           *deleted.appointmentId == *shown->appointmentId;
    const bool sameItem = deleted.id && shown->id && *deleted.id == *shown->id;
    return sameGroup || sameItem;
}

// Fills just the id and first name; the other fields keep their defaults. An appointment without
// metadata gives a staff record without a name.
StaffModel ModifyAptCubit::staffOf(const AppointmentModel& apt) {
    StaffModel staff;
    staff.id = apt.providerId;
    staff.firstName = apt.metadata ? apt.metadata->providerName : std::nullopt;
    return staff;
}

// `sameCustomer` is used by the detail sheet alone; the tablet branch returns before it is needed.
void ModifyAptCubit::selectAppointment(const AppointmentModel& apt,
                                       const QList<AppointmentModel>& sameCustomer) {
    if (AppUtils::isTablet()) {
        emitKind(ModifyAptState::Kind::SelectedAptState, apt);
        return;
    }
    // The type is tested before the status, so a blocked slot opens the block form here whatever
    // its status.
    if (apt.type == QStringLiteral("BLOCKED")) {
        // A block without a fromDate still opens, with an invalid QDateTime under "date".
        const QDateTime start =
            apt.fromDate ? record_time::strToShopZone(*apt.fromDate) : QDateTime();
        openSheet(QStringLiteral("/create_block"),
                  QVariantMap{{QStringLiteral("staff"), QVariant::fromValue(staffOf(apt))},
                              {QStringLiteral("date"), start},
                              {QStringLiteral("block"), QVariant::fromValue(apt)}});
    } else if (apt.status == BookingStatus::CHECK_OUT) {
        // The second member, the dismiss callback, stays empty: no side panel has to be closed
        // behind a sheet.
        openSheet(QStringLiteral("/checkoutPage"),
                  QVariant::fromValue(CheckoutPageArgument{apt, {}}));
    } else {
        QVariantList others;
        for (const AppointmentModel& a : sameCustomer) {
            others.append(QVariant::fromValue(a));
        }
        openSheet(QStringLiteral("/detail_appointment"),
                  QVariantMap{{QStringLiteral("apt"), QVariant::fromValue(apt)},
                              {QStringLiteral("customerAptList"), others}});
    }
}

void ModifyAptCubit::selectStaff(const StaffModel& staff, const std::optional<QDateTime>& start,
                                 std::optional<int> totalTime, std::function<void()> clear) {
    // The gate may answer after this cubit is destroyed, so the action holds a guarded pointer and
    // then does nothing.
    QPointer<ModifyAptCubit> self(this);
    auto action = [self, staff, start, totalTime] {
        if (!self) {
            return;
        }
        if (AppUtils::isTablet()) {
            // Built by hand because emitKind takes no staff, start or totalTime; viewType has to
            // be copied here too.
            ModifyAptState next;
            next.kind = ModifyAptState::Kind::SelectedStaffState;
            next.staff = staff;
            next.start = start;
            next.totalTime = totalTime;
            next.viewType = self->m_viewType;
            self->emit(std::move(next));
            return;
        }
        QVariantMap argument{{QStringLiteral("staff"), QVariant::fromValue(staff)},
                             {QStringLiteral("isAgenda"), false}};
        // An absent start or totalTime leaves its key out of the map instead of storing an empty
        // value.
        if (start) {
            argument.insert(QStringLiteral("date"), *start);
        }
        if (totalTime) {
            argument.insert(QStringLiteral("totalTime"), *totalTime);
        }
        openSheet(QStringLiteral("/create_appointment"), argument);
    };
    // `clear` is handed over for the failure path alone. It may be empty, and calling an empty
    // std::function throws.
    auto failed = [clear] {
        if (clear) {
            clear();
        }
    };
    StaffPasscodeToAction::verifyPasscode(action, StaffPermissionType::createBooking, failed, this);
}

QCoro::Task<> ModifyAptCubit::dismissModify(std::function<void()> callback) {
    // Editing and composing are the two kinds that may hold unsaved input; the others close
    // without a question.
    const ModifyAptState::Kind kind = state().kind;
    if (kind == ModifyAptState::Kind::EditAptState ||
        kind == ModifyAptState::Kind::SelectedStaffState) {
        QPointer<ModifyAptCubit> self(this);
        OkDialogOptions options;
        options.isCancel = true;
        options.title = QStringLiteral("Notice");
        options.titleCancel = QStringLiteral("Cancel");
        options.titleOK = QStringLiteral("Ok");
        // Runs when the user confirms. The callback comes before the reset, so it still sees the
        // old state; cancelling leaves the state untouched.
        options.okAction = [self, callback] {
            if (!self) {
                return;
            }
            if (callback) {
                callback();
            }
            self->emitKind(ModifyAptState::Kind::ModifyAptInitial);
        };
        QCoro::Task<> asking = DialogUtils::showOkDialog(kUnsavedQuestion, std::move(options));
        co_await std::move(asking);
        co_return;
    }
    if (callback) {
        callback();
    }
    emitKind(ModifyAptState::Kind::ModifyAptInitial);
}

void ModifyAptCubit::dismiss() {
    // The task can be dropped: a QCoro::Task starts at once and keeps running without its handle.
    dismissModify();
}

void ModifyAptCubit::onEditAppointment(const AppointmentModel& apt) {
    emitKind(ModifyAptState::Kind::EditAptState, apt);
}

void ModifyAptCubit::onCheckout(const AppointmentModel& apt) {
    emitKind(ModifyAptState::Kind::CheckoutAptState, apt);
}

// Stores the view first so later emissions carry it. The new state has no appointment or staff, so
// changing the view also ends the current selection, without asking.
void ModifyAptCubit::onChangeAptView(ViewType viewType) {
    m_viewType = viewType;
    ModifyAptState next;
    next.kind = ModifyAptState::Kind::AppointmentViewState;
    next.viewType = viewType;
    emit(std::move(next));
}
