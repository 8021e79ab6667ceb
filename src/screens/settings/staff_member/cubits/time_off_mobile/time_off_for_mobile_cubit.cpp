/*
 * Loads a member's time off page by page for the phone list and opens the form for new and
 * existing entries. getTimeOff replaces the list with page 0 and loadMore appends the next page;
 * both publish through apply and then call maybeLoadMore, so loading continues while the footer
 * stays in view. A save event from elsewhere starts again at page 0. Calls that wait for the
 * service check a QPointer before they touch the cubit again.
 */
#include "screens/settings/staff_member/cubits/time_off_mobile/time_off_for_mobile_cubit.h"

#include <QPointer>
#include <optional>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "routes/app_navigator.h"
#include "screens/settings/staff_member/cubits/time_off_mobile/enter_time_off_argument.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"

namespace {

void logFailure(const QString& message, const QString& staffId) {
    LogErrorArgs args;
    args.error = currentLoggedError();
    args.attrs = {{QStringLiteral("staff.id"), staffId}};
    logError(message, args);
}

// No record opens the form for a new entry. Without a navigator nothing happens.
void pushForm(std::optional<TimeOffDTO> record, const QString& staffId) {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(QStringLiteral("/enterTimeOff"),
                             QVariant::fromValue(EnterTimeOffArgument{std::move(record), staffId}));
    }
}

}  // namespace

TimeOffForMobileCubit::TimeOffForMobileCubit(StaffModel staff, QObject* parent)
    : CubitMixin(TimeOffForMobileState{}, parent), m_staff(std::move(staff)) {
    QCoro::Task<> first = getTimeOff();
    Q_UNUSED(first);
    m_saved = EventBusManager::eventBus().on<SaveStaffSuccessfullyEvent>(
        this, [this](const SaveStaffSuccessfullyEvent&) {
            QCoro::Task<> reload = getTimeOff();
            Q_UNUSED(reload);
        });
}

// The subscription's handler starts a load, so it is cancelled on close to stop later saves from
// loading for a closed list.
void TimeOffForMobileCubit::onClose() {
    m_saved.cancel();
}

// Rows are updated before the state is emitted, so listeners to the state find the list already
// matching. An answer that arrives after closing is dropped.
void TimeOffForMobileCubit::apply(TimeOffForMobileState next) {
    if (isClosed()) {
        return;
    }
    m_list.setEntries(next.timeOffs);
    emit(std::move(next));
}

// A plain load first publishes an empty loading state, while a refresh keeps the old rows until
// the answer comes. On failure the list becomes empty and finished, which stops further requests
// until the next load.
QCoro::Task<> TimeOffForMobileCubit::getTimeOff(bool refresh) {
    const QString id = staffId();
    if (id.isEmpty()) {
        co_return;
    }
    QPointer<TimeOffForMobileCubit> self(this);
    if (!refresh) {
        TimeOffForMobileState loading;
        loading.loading = true;
        apply(std::move(loading));
    }
    std::optional<BasePaginateResponse<TimeOffDTO>> answer;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BasePaginateResponse<TimeOffDTO>> call = client->getTimeOffs(0, kPageSize, id);
        answer = co_await std::move(call);
    } catch (...) {
        logFailure(QStringLiteral("time off mobile load failed"), id);
    }
    if (!self) {
        co_return;
    }
    TimeOffForMobileState next;
    if (answer && answer->success == true) {
        next.timeOffs = answer->data.value_or(QList<TimeOffDTO>{});
        // A short page is the last one. A page of exactly kPageSize rows leaves the list open, and
        // an empty page after it then ends it.
        next.finished = next.timeOffs.size() < kPageSize;
    } else {
        next.finished = true;
    }
    apply(std::move(next));
    // If the rows do not fill the view, no scroll event may follow, so the last known footer
    // position is checked again here.
    maybeLoadMore();
}

QCoro::Task<bool> TimeOffForMobileCubit::loadMore() {
    const QString id = staffId();
    if (id.isEmpty()) {
        co_return false;
    }
    QPointer<TimeOffForMobileCubit> self(this);
    // Set before the first wait, so scroll events during the request cannot ask for the same page
    // twice.
    m_loadingMore = true;
    std::optional<BasePaginateResponse<TimeOffDTO>> answer;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BasePaginateResponse<TimeOffDTO>> call =
            client->getTimeOffs(state().currentPage + 1, kPageSize, id);
        answer = co_await std::move(call);
    } catch (...) {
        logFailure(QStringLiteral("time off mobile load more failed"), id);
    }
    if (!self) {
        co_return false;
    }
    m_loadingMore = false;
    // The state is read after the wait, so the page is appended to the list as it is now and not
    // as it was when the request left.
    TimeOffForMobileState next = state();
    const bool arrived = answer && answer->success == true;
    if (arrived) {
        const QList<TimeOffDTO> more = answer->data.value_or(QList<TimeOffDTO>{});
        next.timeOffs.append(more);
        next.finished = more.size() < kPageSize;
        next.currentPage += 1;
    } else {
        next.finished = true;
    }
    apply(std::move(next));
    maybeLoadMore();
    co_return arrived;
}

// Returns whether a refresh was started; a pull of exactly the threshold is enough.
bool TimeOffForMobileCubit::onPullReleased(double overshoot) {
    if (overshoot < kPullThreshold) {
        return false;
    }
    QCoro::Task<> refresh = getTimeOff(true);
    Q_UNUSED(refresh);
    return true;
}

void TimeOffForMobileCubit::onScrolled(double contentY, double viewHeight, double contentHeight,
                                       double footerHeight) {
    // One pixel of slack absorbs rounding. With content 1000, footer 50 and view 600, the footer
    // counts as in view from contentY 349, since 349 + 600 reaches 949.
    m_footerInView = contentY + viewHeight >= contentHeight - footerHeight - 1;
    maybeLoadMore();
}

void TimeOffForMobileCubit::maybeLoadMore() {
    // While a first page loads the list shows only the animation: no load-more then.
    if (m_footerInView && !m_loadingMore && !state().loading && !state().finished &&
        !state().timeOffs.isEmpty() && !isClosed()) {
        QCoro::Task<bool> more = loadMore();
        Q_UNUSED(more);
    }
}

// The read-only check comes first, then the passcode. The id is copied, so the final step can open
// the form without the cubit.
void TimeOffForMobileCubit::addPressed() {
    const QString id = staffId();
    QPointer<TimeOffForMobileCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self, id] {
        if (!self) {
            return;
        }
        QCoro::Task<GateOutcome> gate = StaffPasscodeToAction::verifyPasscode(
            [id] { pushForm(std::nullopt, id); }, StaffPermissionType::addEditDeleteTimeOff, {},
            self.data());
        Q_UNUSED(gate);
    });
}

// Opening needs no passcode, because the form starts read-only and asks for one on Edit or Delete.
// The record is copied, as the list may reload before the callback runs.
void TimeOffForMobileCubit::openPressed(int row) {
    if (row < 0 || row >= state().timeOffs.size()) {
        return;
    }
    const TimeOffDTO record = state().timeOffs.at(row);
    const QString id = staffId();
    DataConstants::checkReadOnlyInvoke([record, id] { pushForm(record, id); });
}
