/*
 * Loads the staff list, splits it into the active and archived row models, and saves a new order
 * after a drag. The state is the source of both models: loads and drops emit a new one, and
 * publish copies it over. Loads may overlap, so a counter decides whose answer counts. A drop goes
 * from onDrop through the read-only guard to reOrderStaff, which shows the order at once, then to
 * saveOrder, which reloads the list if saving fails.
 */
#include "screens/settings/staff_member/cubits/staff_member/staff_member_cubit.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/events/staff_events.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "utils/dialog_utils.h"
#include "utils/haptics.h"

StaffMemberCubit::StaffMemberCubit(QObject* parent)
    : CubitMixin(StaffMemberState{}, parent), m_active(), m_archived() {
    // Connected before the first load, because getStaffs emits its loading state before it first
    // waits.
    connect(this, &BaseCubit::stateChanged, this, &StaffMemberCubit::publish);
    getStaffs({});
    m_events = EventBusManager::eventBus().onAny(this, [this](const std::any& event) {
        if (std::any_cast<ClearStaffSelectedEvent>(&event)) {
            getStaffs({.bgFetch = true});
        } else if (const auto* added = std::any_cast<AddStaffMemberEvent>(&event)) {
            getStaffs({.bgFetch = true, .isNew = true, .staffId = added->staff.id});
        } else if (const auto* updated = std::any_cast<UpdateStaffMemberEvent>(&event)) {
            getStaffs({.bgFetch = true, .staffId = updated->staff.id});
        }
    });
}

// Stops events from starting new loads; a load already running is dropped by getStaffs through
// isClosed.
void StaffMemberCubit::onClose() {
    m_events.cancel();
}

void StaffMemberCubit::publish() {
    const auto all = state().staffsAllType();
    m_active.setRows(all.active);
    m_archived.setRows(all.archived);
}

QCoro::Task<> StaffMemberCubit::getStaffs(LoadOptions options) {
    QPointer<StaffMemberCubit> self(this);
    // Taken before any wait. If loads 1 and 2 overlap, m_generation is 2 when answer 1 arrives, so
    // that answer is dropped whichever comes first.
    const quint64 generation = ++m_generation;
    if (!options.bgFetch) {
        // A foreground load empties both models while it waits; a background one leaves the
        // current rows up until its answer.
        emit(StaffMemberState{true, {}});
    }
    QCoro::Task<QList<StaffModel>> loading =
        DataConstants::role == QStringLiteral("Staff") ? loadOwnRecord() : loadAll();
    // The cubit may be deleted during this wait, so self has to be tested before isClosed and
    // m_generation are read.
    QList<StaffModel> staffs = co_await std::move(loading);
    // A newer load has started since: its answer is the one to show.
    if (!self || isClosed() || generation != m_generation) {
        co_return;
    }
    // The front place exists only in the state at this point; it reaches the service when a later
    // drag sends the whole order.
    if (options.isNew && options.staffId) {
        staffs = filterNewItemFirst(std::move(staffs), *options.staffId);
    }
    emit(StaffMemberState{false, std::move(staffs)});
}

QCoro::Task<QList<StaffModel>> StaffMemberCubit::loadOwnRecord() {
    try {
        const std::optional<QString> shopId =
            getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId);
        // Thrown inside the try so that a missing shop ends like a failed call: logged, with an
        // empty list as the answer.
        if (!shopId) {
            throw std::runtime_error("no shop chosen");
        }
        const auto client = getIt().get<ReviewApiClient>();
        QCoro::Task<BaseResponse<QList<StaffModel>>> call =
            client->getDetailStaffRoleStaff(*shopId, DataConstants::staffId());
        const BaseResponse<QList<StaffModel>> answer = co_await std::move(call);
        co_return answer.data.value_or(QList<StaffModel>{});
    } catch (...) {
        logError(QStringLiteral("staff member load failed"), {currentLoggedError(), {}, {}});
    }
    co_return QList<StaffModel>{};
}

QCoro::Task<QList<StaffModel>> StaffMemberCubit::loadAll() {
    QList<StaffModel> staffs;
    bool answered = false;
    // Captures locals of this coroutine by reference, which holds because the call is awaited
    // below before they go. If it never runs, the answer is an empty list.
    std::function<void(QList<StaffModel>)> onLoaded = [&](QList<StaffModel> list) {
        answered = true;
        staffs = std::move(list);
    };
    SafeCallOptions options;
    options.error = [](const QString&) { logError(QStringLiteral("staff member load failed")); };
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    QCoro::Task<BaseResponse<QList<StaffModel>>> call = client->getStaffs();
    QCoro::Task<> running =
        safeDataCall<QList<StaffModel>>(std::move(call), std::move(onLoaded), std::move(options));
    co_await std::move(running);
    co_return staffs;
}

int StaffMemberCubit::dropTarget(int oldIndex, int newIndex) {
    // Taking the row out shifts the later gaps down by one: row 1 dropped in gap 3 lands at 2,
    // while row 3 dropped in gap 1 lands at 1. Gaps 1 and 2 both leave row 1 in place.
    return oldIndex < newIndex ? newIndex - 1 : newIndex;
}

QJsonObject StaffMemberCubit::orderMap(const QList<StaffModel>& staffs) {
    QJsonObject order;
    for (qsizetype i = 0; i < staffs.size(); ++i) {
        // Ids are the keys, so members that share one keep only the last position.
        order.insert(staffs.at(i).id.value_or(QString()), static_cast<int>(i));
    }
    return order;
}

QList<StaffModel> StaffMemberCubit::filterNewItemFirst(QList<StaffModel> staffs,
                                                       const QString& id) {
    for (qsizetype i = 0; i < staffs.size(); ++i) {
        if (staffs.at(i).id == id) {
            StaffModel first = staffs.takeAt(i);
            staffs.prepend(std::move(first));
            break;
        }
    }
    return staffs;
}

void StaffMemberCubit::dragStarted(int index) {
    if (index != 0) {
        Haptics::heavyImpact();
    }
}

int StaffMemberCubit::gapIndex(qreal centreY, qreal rowHeight, int count) {
    if (rowHeight <= 0) {
        return 0;
    }
    // Adding a half before the floor picks the nearest row boundary: with rows 60 high, a centre
    // at 80 gives gap 1 and one at 100 gives gap 2. The inner max keeps the upper bound from
    // falling below 0, which std::clamp does not allow.
    const int gap = static_cast<int>(std::floor(centreY / rowHeight + 0.5));
    return std::clamp(gap, 0, std::max(count, 0));
}

void StaffMemberCubit::onDrop(int oldIndex, int newIndex) {
    Haptics::heavyImpact();
    QPointer<StaffMemberCubit> self(this);
    // The guard decides when the step runs, so the step checks that the cubit still exists.
    DataConstants::checkReadOnlyInvoke([self, oldIndex, newIndex] {
        if (self) {
            self->reOrderStaff(oldIndex, dropTarget(oldIndex, newIndex));
        }
    });
}

void StaffMemberCubit::reOrderStaff(int oldIndex, int target) {
    auto all = state().staffsAllType();
    // Both indexes count active members only, and the target applies after the removal, so the
    // last valid one is size - 1.
    if (oldIndex < 0 || oldIndex >= all.active.size() || target < 0 ||
        target >= all.active.size()) {
        return;
    }
    StaffModel moved = all.active.takeAt(oldIndex);
    all.active.insert(target, std::move(moved));
    QList<StaffModel> staffs = all.active + all.archived;
    // Built before staffs is moved into the next state. With A, B, C active and D archived, moving
    // 0 to 2 gives B 0, C 1, A 2, D 3.
    const QJsonObject order = orderMap(staffs);
    StaffMemberState next = state();
    next.staffs = std::move(staffs);
    emit(std::move(next));
    saveOrder(order);
}

QCoro::Task<> StaffMemberCubit::saveOrder(QJsonObject order) {
    QPointer<StaffMemberCubit> self(this);
    bool saved = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<QJsonValue>> call =
            client->reOrderStaffs(QJsonObject{{QStringLiteral("order"), order}});
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        // An answer that does not say true counts as a failure, like an exception.
        saved = answer.success == true;
    } catch (...) {
        logError(QStringLiteral("staff reorder failed"), {currentLoggedError(), {}, {}});
    }
    // The order shows at once; the bar tells only what the service kept.
    if (saved) {
        DialogUtils::showSuccessToast(kMovedText);
        co_return;
    }
    DialogUtils::showFailedToast(kMoveFailedText);
    // The reload replaces the order shown too early with the one the service holds. The toasts
    // need no cubit, but this does.
    if (self && !self->isClosed()) {
        getStaffs({.bgFetch = true});
    }
}
