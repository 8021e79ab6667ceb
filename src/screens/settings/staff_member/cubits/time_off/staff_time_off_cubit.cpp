/*
 * Loads a staff member's time off page by page and adds, changes or deletes entries through the
 * service. New states go through apply, which keeps the row model m_list in step with the state.
 * The button handlers pass through gated before they open the editor or delete; the editor's model
 * then calls addTimeOff or updateTimeOff. An add reloads the first page, while an update or delete
 * changes the list in place. Requests are coroutines that may outlive the cubit, so a QPointer is
 * checked after a wait before members are used.
 */
#include "screens/settings/staff_member/cubits/time_off/staff_time_off_cubit.h"

#include <QPointer>
#include <QQuickItem>
#include <memory>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "routes/routes_manager.h"
#include "screens/settings/staff_member/cubits/time_off/add_new_time_off_model.h"
#include "screens/settings/staff_member/repos/time_off_repo.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"

namespace {

QUrl editorView() {
    return RoutesManager::pageUrl(
        QStringLiteral("screens/settings/staff_member/views/AddNewTimeOff.qml"));
}

// Call this inside a catch block, as the callers here do: the error is not passed in but taken
// from currentLoggedError.
void logFailure(const QString& message, LogAttrs attrs) {
    LogErrorArgs args;
    args.error = currentLoggedError();
    args.attrs = std::move(attrs);
    logError(message, args);
}

QDateTime dayOf(const QDateTime& value) {
    return QDateTime(value.date(), QTime(0, 0));
}

}  // namespace

StaffTimeOffCubit::StaffTimeOffCubit(StaffModel staff, QObject* parent)
    : CubitMixin(StaffTimeOffState{}, parent), m_staff(std::move(staff)) {
    // The first load starts with construction and runs up to its first wait before the constructor
    // returns; the dropped task carries on by itself.
    QCoro::Task<> first = getTimeOff();
    Q_UNUSED(first);
}

void StaffTimeOffCubit::apply(StaffTimeOffState next) {
    if (isClosed()) {
        return;
    }
    // The rows are set before the state is emitted, so listeners to the state find them current.
    // The order also matters because next is moved away by the emit.
    m_list.setEntries(next.timeOffs);
    emit(std::move(next));
}

QCoro::Task<> StaffTimeOffCubit::getTimeOff() {
    const QString id = staffId();
    if (id.isEmpty()) {
        co_return;
    }
    QPointer<StaffTimeOffCubit> self(this);
    // Stays empty when the request throws, which is then handled like an answer without success.
    std::optional<BasePaginateResponse<TimeOffDTO>> answer;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BasePaginateResponse<TimeOffDTO>> call = client->getTimeOffs(0, kPageSize, id);
        answer = co_await std::move(call);
    } catch (...) {
        logFailure(QStringLiteral("staff time off load failed"),
                   {{QStringLiteral("staff.id"), id}});
    }
    if (!self) {
        co_return;
    }
    StaffTimeOffState next;
    // page is the next page to ask for; page 0 has just been requested.
    next.page = 1;
    if (answer && answer->success == true) {
        next.timeOffs = answer->data.value_or(QList<TimeOffDTO>{});
        // A page that is not full is the last one. If the last page happens to be full, one more
        // request returns an empty page and ends the paging.
        next.isFinished = next.timeOffs.size() < kPageSize;
    } else {
        // A failed first page leaves an empty list and stops the paging; otherwise maybeLoadMore
        // below could go on to request page 1.
        next.isFinished = true;
    }
    apply(std::move(next));
    // A short first page may leave the footer in view without any scrolling, so the next page is
    // asked for here.
    maybeLoadMore();
}

QCoro::Task<bool> StaffTimeOffCubit::loadMore() {
    const QString id = staffId();
    if (id.isEmpty()) {
        co_return false;
    }
    QPointer<StaffTimeOffCubit> self(this);
    // Set before the wait, so that scrolling during the request does not start a second one.
    m_loadingMore = true;
    std::optional<BasePaginateResponse<TimeOffDTO>> answer;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BasePaginateResponse<TimeOffDTO>> call =
            client->getTimeOffs(state().page, kPageSize, id);
        answer = co_await std::move(call);
    } catch (...) {
        logFailure(QStringLiteral("staff time off load more failed"),
                   {{QStringLiteral("staff.id"), id}});
    }
    if (!self) {
        co_return false;
    }
    // Must be cleared before maybeLoadMore below, which starts nothing while it is set.
    m_loadingMore = false;
    // Applied to the state current now: a first page may have replaced the list meanwhile.
    StaffTimeOffState next = state();
    const bool arrived = answer && answer->success == true;
    if (arrived) {
        const QList<TimeOffDTO> more = answer->data.value_or(QList<TimeOffDTO>{});
        next.timeOffs.append(more);
        next.isFinished = more.size() < kPageSize;
        next.page += 1;
    } else {
        // After a failure no further page is requested until getTimeOff loads the list anew, which
        // prevents an endless run of retries.
        next.isFinished = true;
    }
    apply(std::move(next));
    maybeLoadMore();
    co_return arrived;
}

void StaffTimeOffCubit::onScrolled(double contentY, double viewHeight, double contentHeight,
                                   double footerHeight) {
    // The footer counts as in view once its top edge is reached, with one unit of tolerance. With
    // a content height of 1000, a footer of 40 and a view of 500, this holds from contentY 459.
    m_footerInView = contentY + viewHeight >= contentHeight - footerHeight - 1;
    maybeLoadMore();
}

void StaffTimeOffCubit::maybeLoadMore() {
    // loadMore calls back here when it is done, so pages keep coming until the footer leaves the
    // view, the list is finished or the cubit closes.
    if (m_footerInView && !m_loadingMore && !state().isFinished && !isClosed()) {
        QCoro::Task<bool> more = loadMore();
        Q_UNUSED(more);
    }
}

void StaffTimeOffCubit::addTimeOff(const QDateTime& first, const QDateTime& last,
                                   std::function<void()> after) {
    const QString id = staffId();
    if (id.isEmpty()) {
        return;
    }
    try {
        TimeOffDTO record;
        record.fromDate = DateTimeUtils::startOfDayAsUtc(first);
        record.toDate = DateTimeUtils::endOfDayAsUtc(last);
        record.note = QString();
        QPointer<StaffTimeOffCubit> self(this);
        // The lambda is no coroutine itself: it passes its captures by value to reloadThen, whose
        // frame keeps them. In a coroutine lambda the captures would be lost with the lambda
        // object while the reload still waits.
        TimeOffRepo::SuccessStep step = [self, after]() -> QCoro::Task<> {
            return reloadThen(self, after);
        };
        QCoro::Task<> create = TimeOffRepo::instance().createTimeOff(id, record, std::move(step));
        Q_UNUSED(create);
    } catch (...) {
        logFailure(QStringLiteral("staff time off add failed"), {{QStringLiteral("staff.id"), id}});
    }
}

QCoro::Task<> StaffTimeOffCubit::reloadThen(QPointer<StaffTimeOffCubit> self,
                                            std::function<void()> after) {
    if (self) {
        QCoro::Task<> reload = self->getTimeOff();
        // Waiting here lets the list be reloaded before after runs, so the editor closes over the
        // new entries. When the cubit is gone the reload is skipped, but after still runs.
        co_await std::move(reload);
    }
    if (after) {
        after();
    }
}

// The arguments are taken by value because they are used again after the wait, when the caller's
// own variables may be gone.
QCoro::Task<> StaffTimeOffCubit::updateTimeOff(std::function<void()> after, QDateTime first,
                                               QString id, std::optional<int> interval,
                                               std::optional<QString> note,
                                               std::optional<QString> onDay, QDateTime last,
                                               std::optional<QString> type) {
    const QString staff = staffId();
    if (staff.isEmpty()) {
        co_return;
    }
    QPointer<StaffTimeOffCubit> self(this);
    AnimationLoading::showDotLoading();
    TimeOffDTO record;
    record.id = id;
    record.fromDate = DateTimeUtils::startOfDayAsUtc(first);
    record.toDate = DateTimeUtils::endOfDayAsUtc(last);
    record.note = note;
    record.type = type;
    record.interval = interval;
    record.onDay = onDay;
    // failed marks an exception and leads to the dialog. ok stays false for an answer without
    // success, which ends the method without calling after, so the editor stays open.
    bool failed = false;
    bool ok = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<ResponseTimeOffDTO>> call =
            client->updateTimeOff(record, staff, id);
        const BaseResponse<ResponseTimeOffDTO> answer = co_await std::move(call);
        ok = answer.success == true;
    } catch (...) {
        failed = true;
        logFailure(QStringLiteral("staff time off update failed"),
                   {{QStringLiteral("staff.id"), staff}, {QStringLiteral("time_off.id"), id}});
    }
    AnimationLoading::dismiss();
    // The dialog is shown here rather than in the handler, because C++ does not allow co_await
    // inside a catch block.
    if (failed) {
        QCoro::Task<> dialog = DialogUtils::showOkDialog(kUpdateFailedText);
        co_await std::move(dialog);
        co_return;
    }
    if (!ok) {
        co_return;
    }
    // The event and after do not need the cubit, so they come before the pointer check; only the
    // list update below depends on it.
    EventBusManager::eventBus().fire(ReloadWorkingHourOfStaff{staff});
    if (after) {
        after();
    }
    if (!self) {
        co_return;
    }
    // The entry shows the days picked, as calendar dates like entries read from the service.
    StaffTimeOffState next = state();
    bool found = false;
    for (TimeOffDTO& entry : next.timeOffs) {
        if (entry.id == id) {
            // Without a note the service keeps the stored one; so does the list.
            const std::optional<QString> storedNote = entry.note;
            entry = record;
            if (!note) {
                entry.note = storedNote;
            }
            // Replaces the converted bounds that record carried for the request.
            entry.fromDate = dayOf(first);
            entry.toDate = dayOf(last);
            found = true;
        }
    }
    // A reload during the wait may have dropped the entry; then the state is left as it is.
    if (found) {
        apply(std::move(next));
    }
}

QCoro::Task<> StaffTimeOffCubit::deleteTimeOff(QString id) {
    const QString staff = staffId();
    if (staff.isEmpty()) {
        co_return;
    }
    QPointer<StaffTimeOffCubit> self(this);
    AnimationLoading::showDotLoading();
    bool ok = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<ResponseTimeOffDTO>> call = client->deleteTimeOff(staff, id);
        const BaseResponse<ResponseTimeOffDTO> answer = co_await std::move(call);
        ok = answer.success == true;
    } catch (...) {
        logFailure(QStringLiteral("staff time off delete failed"),
                   {{QStringLiteral("staff.id"), staff}, {QStringLiteral("time_off.id"), id}});
    }
    AnimationLoading::dismiss();
    // A failed delete leaves the list unchanged. Unlike an update, no event goes out when the
    // cubit is gone.
    if (!ok || !self) {
        co_return;
    }
    EventBusManager::eventBus().fire(ReloadWorkingHourOfStaff{staff});
    StaffTimeOffState next = state();
    // An entry without an id never matches, since an unset optional differs from any text.
    next.timeOffs.removeIf([&id](const TimeOffDTO& t) { return t.id == id; });
    apply(std::move(next));
}

// Runs the action behind two checks, first read-only, then the passcode for changing time off. The
// action may run much later, so it must guard its own pointers, as the callers below do.
void StaffTimeOffCubit::gated(std::function<void()> action) {
    QPointer<StaffTimeOffCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self, action] {
        if (!self) {
            return;
        }
        QCoro::Task<GateOutcome> gate = StaffPasscodeToAction::verifyPasscode(
            action, StaffPermissionType::addEditDeleteTimeOff, {}, self.data());
        Q_UNUSED(gate);
    });
}

void StaffTimeOffCubit::addPressed(QQuickItem* anchor) {
    QPointer<StaffTimeOffCubit> self(this);
    // The button can be destroyed while the passcode is asked for. The pointer is then null, and
    // openEditor shows a dialog instead of a popover.
    QPointer<QQuickItem> at(anchor);
    gated([self, at] {
        if (self) {
            QCoro::Task<> editor = self->openEditor(std::nullopt, at.data());
            Q_UNUSED(editor);
        }
    });
}

void StaffTimeOffCubit::openPressed(int row) {
    if (row < 0 || row >= state().timeOffs.size()) {
        return;
    }
    // The record is copied before the checks, as the row number may point to another entry if the
    // list changes meanwhile.
    const TimeOffDTO record = state().timeOffs.at(row);
    QPointer<StaffTimeOffCubit> self(this);
    gated([self, record] {
        if (self) {
            QCoro::Task<> editor = self->openEditor(record, nullptr);
            Q_UNUSED(editor);
        }
    });
}

void StaffTimeOffCubit::deletePressed(int row) {
    if (row < 0 || row >= state().timeOffs.size()) {
        return;
    }
    // Taken before the checks for the same reason: the id still names the chosen entry when rows
    // have moved.
    const QString id = state().timeOffs.at(row).id.value_or(QString());
    QPointer<StaffTimeOffCubit> self(this);
    gated([self, id] {
        if (self) {
            QCoro::Task<> deleting = self->deleteTimeOff(id);
            Q_UNUSED(deleting);
        }
    });
}

QCoro::Task<> StaffTimeOffCubit::openEditor(std::optional<TimeOffDTO> record, QQuickItem* anchor) {
    // The editor's values live as long as the editor is shown.
    const auto model = std::make_unique<AddNewTimeOffModel>(std::move(record), this);
    const QVariantMap properties{
        {QStringLiteral("model"), QVariant::fromValue<QObject*>(model.get())}};
    const QUrl view = editorView();
    if (anchor) {
        PopoverOptions options;
        // Alpha 26 of 255 makes the grey barrier about 10 percent opaque.
        options.barrierColor = QColor(128, 128, 128, 26);
        QCoro::Task<QVariant> shown =
            DialogUtils::showPopoverView(anchor, view, 215, 300, std::move(options), properties);
        // The wait keeps this frame, and with it the model, alive. Returning earlier would destroy
        // the model while the view still uses it.
        co_await std::move(shown);
    } else {
        QCoro::Task<QVariant> shown = DialogUtils::showMyDiaLog(view, properties);
        co_await std::move(shown);
    }
}
