/*
 * Runs the phone form for one time off, from the stored record to the saved or deleted entry.
 * Edits go into the state through setTitle and the two date handlers, which recompute haveChange;
 * modifyTimeOff reads that flag and then creates or updates. Edit and Delete pass a passcode gate
 * first, and Delete also a confirmation. Service calls outlive user actions, so code that resumes
 * after a wait checks a QPointer before it touches the form. Successful changes are announced on
 * the event bus, which lets lists reload.
 */
#include "screens/settings/staff_member/cubits/time_off_mobile/enter_time_off_cubit.h"

#include <QJSValue>
#include <QLocale>
#include <QPointer>

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "routes/app_navigator.h"
#include "routes/routes_manager.h"
#include "screens/settings/staff_member/repos/time_off_repo.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/app_clock.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"

namespace {

// A dialog's answer from QML can arrive wrapped in a QJSValue. Unwrapping it lets callers test the
// real type, as confirmDelete does for Bool.
QVariant plain(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant()
                                                               : value;
}

void logFailure(const QString& message, LogAttrs attrs) {
    LogErrorArgs args;
    args.error = currentLoggedError();
    args.attrs = std::move(attrs);
    logError(message, args);
}

QString headerText(const QDateTime& day) {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(day, QStringLiteral("ddd, MMM dd, yyyy"));
}

}  // namespace

EnterTimeOffCubit::EnterTimeOffCubit(EnterTimeOffArgument argument, QObject* parent)
    : CubitMixin(EnterTimeOffState{}, parent),
      m_staffId(std::move(argument.staffId)),
      m_record(std::move(argument.timeOff)) {
    init();
}

// Fills the form from the record, and uses the shop's current wall-clock time for a day the record
// lacks. viewOnly starts true for a new entry as well; hasRecord tells the two cases apart.
void EnterTimeOffCubit::init() {
    m_title = m_record ? m_record->note.value_or(QString()) : QString();
    Q_EMIT titleChanged();
    const QDateTime now = DateTimeUtils::asWallClock(DateTimeUtils::shopNow());
    EnterTimeOffState next;
    next.start = m_record && m_record->fromDate ? *m_record->fromDate : now;
    next.end = m_record && m_record->toDate ? *m_record->toDate : now;
    next.haveChange = !m_record;
    next.viewOnly = true;
    emit(std::move(next));
}

// Equal text returns early, so a text field bound both ways does not set off another round of
// signals. m_title must be set before titleListener, since haveChange reads it.
void EnterTimeOffCubit::setTitle(const QString& text) {
    if (text == m_title) {
        return;
    }
    m_title = text;
    Q_EMIT titleChanged();
    titleListener();
}

void EnterTimeOffCubit::titleListener() {
    EnterTimeOffState next = state();
    next.haveChange = haveChange();
    emit(std::move(next));
}

QDateTime EnterTimeOffCubit::startShown() const {
    return state().start.value_or(AppClock::now());
}

// Only calendar days are compared: an end at 09:00 on the start's own day is kept although the
// start is at 15:00.
QDateTime EnterTimeOffCubit::endShown() const {
    const QDateTime end = state().end.value_or(AppClock::now());
    const QDateTime start = startShown();
    return end.date() < start.date() ? start : end;
}

QString EnterTimeOffCubit::startText() const {
    return headerText(startShown());
}

QString EnterTimeOffCubit::endText() const {
    return headerText(endShown());
}

// The order of arguments matters: b is the stored day, and a record without that day never reports
// a date change. Times are ignored, so 10 May 00:00 and 10 May 14:30 count as equal.
bool EnterTimeOffCubit::timeNotEqual(const std::optional<QDateTime>& a,
                                     const std::optional<QDateTime>& b) {
    if (!b) {
        return false;
    }
    return !a || a->date() != b->date();
}

// The date handlers pass the new day in, because they call this before they emit and state() still
// holds the old one. The title is trimmed first, so "Trip " against a stored "Trip" is no change.
bool EnterTimeOffCubit::haveChange(std::optional<QDateTime> startDate,
                                   std::optional<QDateTime> endDate) const {
    if (!m_record) {
        return true;
    }
    // A missing note differs from every text, the empty one included.
    if (!m_record->note || m_title.trimmed() != *m_record->note) {
        return true;
    }
    if (timeNotEqual(startDate ? startDate : state().start, m_record->fromDate)) {
        return true;
    }
    return timeNotEqual(endDate ? endDate : state().end, m_record->toDate);
}

// A start after the end drags the end along: with an end of 10 May, choosing 12 May as start sets
// both to 12 May. An earlier start leaves the end alone.
void EnterTimeOffCubit::onChangeStartDate(const QDateTime& date) {
    EnterTimeOffState next = state();
    const QDateTime end = state().end.value_or(AppClock::now());
    if (date.date() > end.date()) {
        next.end = date;
    }
    next.start = date;
    next.haveChange = haveChange(date);
    emit(std::move(next));
}

void EnterTimeOffCubit::onChangeEndDate(const QDateTime& date) {
    EnterTimeOffState next = state();
    next.end = date;
    next.haveChange = haveChange(std::nullopt, date);
    emit(std::move(next));
}

void EnterTimeOffCubit::onChangeToEditing() {
    EnterTimeOffState next = state();
    next.viewOnly = false;
    emit(std::move(next));
}

void EnterTimeOffCubit::setOpenPicker(int picker) {
    if (picker != m_openPicker) {
        m_openPicker = picker;
        Q_EMIT openPickerChanged();
    }
}

// With calendar 0 open, a tap on 0 gives -1 and a tap on 1 gives 1, so one number is enough to
// keep both from being open together.
void EnterTimeOffCubit::tapPicker(int picker) {
    setOpenPicker(m_openPicker == picker ? -1 : picker);
}

void EnterTimeOffCubit::closePickers() {
    setOpenPicker(-1);
}

// Does nothing while the form matches the record. The update is not awaited: a QCoro task starts
// at once and keeps running after its handle is dropped.
void EnterTimeOffCubit::modifyTimeOff() {
    if (!state().haveChange) {
        return;
    }
    if (!m_record) {
        addTimeOff();
        return;
    }
    QCoro::Task<> update = updateTimeOff();
    Q_UNUSED(update);
}

void EnterTimeOffCubit::closeForm() {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pop();
    }
}

void EnterTimeOffCubit::addTimeOff() {
    if (!state().start || !state().end) {
        logError(QStringLiteral("_addTimeOff called with null start/end"),
                 LogErrorArgs{{}, {}, {{QStringLiteral("staff.id"), m_staffId}}});
        return;
    }
    try {
        TimeOffDTO record;
        // The range covers whole days, from the start of the first day to the end of the last,
        // whatever time the pickers delivered. updateTimeOff does the same.
        record.fromDate = DateTimeUtils::startOfDayAsUtc(*state().start);
        record.toDate = DateTimeUtils::endOfDayAsUtc(*state().end);
        record.note = m_title;
        // The step captures nothing, so it can run whether or not this form still exists.
        TimeOffRepo::SuccessStep step = []() -> QCoro::Task<> {
            EventBusManager::eventBus().fire(SaveStaffSuccessfullyEvent{});
            if (AppNavigator* navigator = navigatorKey()) {
                navigator->pop();
            }
            co_return;
        };
        QCoro::Task<> create =
            TimeOffRepo::instance().createTimeOff(m_staffId, record, std::move(step));
        Q_UNUSED(create);
    } catch (...) {
        logFailure(QStringLiteral("add time off failed"),
                   {{QStringLiteral("staff.id"), m_staffId}});
    }
}

// Sends the edited copy of the record and leaves m_record untouched. A thrown error shows a
// dialog; an answer without success shows none. In both cases the form stays open with the user's
// input.
QCoro::Task<> EnterTimeOffCubit::updateTimeOff() {
    if (!state().start || !state().end) {
        logError(QStringLiteral("_updateTimeOff called with null start/end"),
                 LogErrorArgs{{}, {}, {{QStringLiteral("staff.id"), m_staffId}}});
        co_return;
    }
    if (!m_record) {
        co_return;
    }
    // Ids are copied to locals before the first wait, because members must not be read once the
    // form may be gone.
    QPointer<EnterTimeOffCubit> self(this);
    const QString staffId = m_staffId;
    const QString id = m_record->id.value_or(QString());
    AnimationLoading::showDotLoading();
    // The repeat rule stays as stored.
    TimeOffDTO record = *m_record;
    record.fromDate = DateTimeUtils::startOfDayAsUtc(*state().start);
    record.toDate = DateTimeUtils::endOfDayAsUtc(*state().end);
    record.note = m_title;
    bool ok = false;
    // C++ does not allow co_await inside a catch block, so the failure is remembered here and the
    // dialog is shown after it.
    bool failed = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<ResponseTimeOffDTO>> call =
            client->updateTimeOff(record, staffId, id);
        const BaseResponse<ResponseTimeOffDTO> answer = co_await std::move(call);
        ok = answer.success == true;
    } catch (...) {
        failed = true;
        logFailure(QStringLiteral("update time off failed"),
                   {{QStringLiteral("staff.id"), staffId}, {QStringLiteral("time_off.id"), id}});
    }
    // Reached after an answer and after an exception alike, so the loading animation cannot stay
    // up over the dialog or the form.
    AnimationLoading::dismiss();
    if (failed) {
        QCoro::Task<> dialog = DialogUtils::showOkDialog(kUpdateFailedText);
        co_await std::move(dialog);
        co_return;
    }
    if (!ok) {
        co_return;
    }
    // The entry is saved at this point, so the events go out even if the form has gone; only
    // closing it needs the guard.
    EventBusManager::eventBus().fire(SaveStaffSuccessfullyEvent{});
    EventBusManager::eventBus().fire(ReloadWorkingHourOfStaff{staffId});
    if (self) {
        closeForm();
    }
}

// An entry without a service id cannot be addressed, so nothing is sent. A failed delete is only
// logged, and the form stays open.
QCoro::Task<> EnterTimeOffCubit::deleteTimeOff() {
    if (!m_record || !m_record->id || m_record->id->isEmpty()) {
        co_return;
    }
    QPointer<EnterTimeOffCubit> self(this);
    const QString staffId = m_staffId;
    const QString id = *m_record->id;
    AnimationLoading::showDotLoading();
    bool ok = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<ResponseTimeOffDTO>> call = client->deleteTimeOff(staffId, id);
        const BaseResponse<ResponseTimeOffDTO> answer = co_await std::move(call);
        ok = answer.success == true;
    } catch (...) {
        logFailure(QStringLiteral("delete time off failed"),
                   {{QStringLiteral("staff.id"), staffId}, {QStringLiteral("time_off.id"), id}});
    }
    AnimationLoading::dismiss();
    if (!ok) {
        co_return;
    }
    EventBusManager::eventBus().fire(SaveStaffSuccessfullyEvent{});
    EventBusManager::eventBus().fire(ReloadWorkingHourOfStaff{staffId});
    if (self) {
        closeForm();
    }
}

void EnterTimeOffCubit::morePressed() {
    QCoro::Task<> running = moreSheet(QPointer<EnterTimeOffCubit>(this));
    Q_UNUSED(running);
}

QCoro::Task<> EnterTimeOffCubit::moreSheet(QPointer<EnterTimeOffCubit> self) {
    QList<SheetAction> actions{SheetAction{QStringLiteral("Delete"), QStringLiteral("delete"),
                                           QColor(0xFF, 0x3B, 0x30), true}};
    ActionSheetOptions options;
    options.cancelButton =
        SheetAction{QStringLiteral("Edit"), QStringLiteral("edit"), QColor(0x00, 0x7A, 0xFF)};
    QCoro::Task<QVariant> shown = DialogUtils::showActionSheet(actions, options);
    // Any answer other than the two ids, such as an empty one from a dismissed sheet, leads to no
    // action.
    const QString choice = plain(co_await std::move(shown)).toString();
    if (!self) {
        co_return;
    }
    if (choice == QStringLiteral("edit")) {
        self->editPressed();
    } else if (choice == QStringLiteral("delete")) {
        self->deletePressed();
    }
}

// The passcode may be entered after the form has gone, so the callback holds a guarded pointer and
// not this.
void EnterTimeOffCubit::editPressed() {
    QPointer<EnterTimeOffCubit> self(this);
    QCoro::Task<GateOutcome> gate = StaffPasscodeToAction::verifyPasscode(
        [self] {
            if (self) {
                self->onChangeToEditing();
            }
        },
        StaffPermissionType::addEditDeleteTimeOff, {}, this);
    Q_UNUSED(gate);
}

// The gate comes before the confirmation, so a user without the permission is not asked to
// confirm.
void EnterTimeOffCubit::deletePressed() {
    QPointer<EnterTimeOffCubit> self(this);
    QCoro::Task<GateOutcome> gate = StaffPasscodeToAction::verifyPasscode(
        [self] {
            if (self) {
                QCoro::Task<> confirm = self->confirmDelete();
                Q_UNUSED(confirm);
            }
        },
        StaffPermissionType::addEditDeleteTimeOff, {}, this);
    Q_UNUSED(gate);
}

QCoro::Task<> EnterTimeOffCubit::confirmDelete() {
    QPointer<EnterTimeOffCubit> self(this);
    const QUrl view = RoutesManager::pageUrl(
        QStringLiteral("screens/settings/staff_member/views/TimeOffDeleteDialog.qml"));
    QCoro::Task<QVariant> shown = DialogUtils::showMyDiaLog(view);
    const QVariant result = plain(co_await std::move(shown));
    // The type is checked as well as the value, because QVariant::toBool() also turns numbers and
    // most non-empty strings into true. Anything but a real true means no delete.
    if (!self || result.typeId() != QMetaType::Bool || !result.toBool()) {
        co_return;
    }
    QCoro::Task<> deleting = self->deleteTimeOff();
    co_await std::move(deleting);
}
