/*
 * Holds the state of a form that blocks out staff time and turns it into create, update and delete
 * requests. The pickers rewrite the start or the length and emit changed(), on which the bound
 * properties are read again. submit() goes through a read-only check to onSubmit(), which creates
 * a new block directly but asks for a passcode before changing an existing one. The coroutines
 * hold a QPointer to the controller and test it after resuming, because the form can be destroyed
 * while a request or dialog is pending.
 */
#include "screens/create_block_time/create_block_time_controller.h"

#include <QPointer>

#include "components/selection_dialog/dialog_selection_view.h"
#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/base/parse_dio_error.h"
#include "core/di/get_it.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "core/network/dio_exception.h"
#include "models/base/record_shop_time.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/app_utils.h"
#include "utils/date_pattern.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"

namespace {

// A wall-clock value read on the shop's clock; a shop-zone value keeps its instant.
std::optional<QDateTime> shopStart(const std::optional<QDateTime>& date) {
    // A missing or invalid date passes through unconverted; hasTime() rejects both later.
    if (!date || !date->isValid()) {
        return date;
    }
    return DateTimeUtils::dateWithTzDateTime(*date);
}

// Hour 0 counts as "no time chosen", the state onChangedDate() leaves when a day is picked before
// a time. The time label, the selected time and Save all depend on this test.
bool hasTime(const std::optional<QDateTime>& start) {
    return start && start->isValid() && start->time().hour() != 0;
}

// A record's date text read in the shop's zone, written back with its offset.
std::optional<QString> inShopZone(const std::optional<QString>& text) {
    if (!text) {
        return text;
    }
    // Text that cannot be converted is passed on as it came, so a bad date does not stop the event
    // for a block that is already stored.
    try {
        return record_time::zonedText(DateTimeUtils::toDateWithStrTz(*text));
    } catch (...) {
        return text;
    }
}

}  // namespace

// m_openedStart is copied from m_start, so m_start must stay declared before it: members are
// initialised in declaration order, whatever the order of this list.
CreateBlockTimeController::CreateBlockTimeController(StaffModel staff, Options options,
                                                     QObject* parent)
    : BaseCubit(parent),
      m_staff(std::move(staff)),
      m_start(shopStart(options.date)),
      m_openedStart(m_start),
      m_block(std::move(options.block)),
      m_onClose(std::move(options.onClose)),
      m_client(getIt().get<PlatformPlumeoAIClient>()) {
    if (m_block) {
        m_length = roundedLength(m_block->getDuration());
        m_note = m_block->note.value_or(QString());
    }
    // Runs after the block's own duration is read, so a given total time wins over it.
    if (options.totalTime) {
        m_length = roundedLength(*options.totalTime);
    }
}

CreateBlockTimeController::~CreateBlockTimeController() = default;

int CreateBlockTimeController::roundedLength(int minutes) {
    // 50 gives 50 - 5 = 45. 10 gives 0, which keeps saveEnabled() false until a length is chosen.
    return minutes - minutes % 15;
}

QList<int> CreateBlockTimeController::choicesFor(int length) {
    QList<int> choices;
    for (int m = 15; m <= 720; m += 15) {
        choices.append(m);
    }
    // Without this a current length such as 735 would have no row. The extra entry shifts the
    // other rows by one, so a row index is only meaningful against the list built for the same
    // length.
    if (!choices.contains(length)) {
        choices.prepend(length);
    }
    return choices;
}

QVariant CreateBlockTimeController::startDate() const {
    // Without a start the result is an invalid QVariant, which QML sees as undefined.
    return m_start ? QVariant(DateTimeUtils::asWallClock(*m_start)) : QVariant();
}

QString CreateBlockTimeController::timeText() const {
    return hasTime(m_start) ? formatDatePattern(*m_start, QStringLiteral("hh:mm a")) : QString();
}

QVariant CreateBlockTimeController::selectedTime() const {
    if (!hasTime(m_start)) {
        return QVariant();
    }
    // Hours as a fraction: 14:45 gives 14 + 45 / 60.0 = 14.75. The divisor must stay a
    // floating-point number, or the minutes would be cut to 0.
    return m_start->time().hour() + m_start->time().minute() / 60.0;
}

QVariantList CreateBlockTimeController::lengthChoices() const {
    QVariantList list;
    for (const int m : choicesFor(m_length)) {
        list.append(m);
    }
    return list;
}

void CreateBlockTimeController::setNote(const QString& note) {
    // Equal text emits nothing, so a field bound both ways does not echo its own change.
    if (note != m_note) {
        m_note = note;
        Q_EMIT changed();
    }
}

bool CreateBlockTimeController::saveEnabled() const {
    return hasTime(m_start) && m_length > 0 && !m_busy;
}

void CreateBlockTimeController::onChangedDate(const QDateTime& day) {
    if (!day.isValid()) {
        return;
    }
    // The time of day survives a change of day: a 14:30 start stays 14:30. With no start yet, 0:00
    // marks the time as still open.
    const QTime time =
        m_start ? QTime(m_start->time().hour(), m_start->time().minute()) : QTime(0, 0);
    m_start = DateTimeUtils::shopWallTime(day.date(), time, m_openedStart);
    Q_EMIT changed();
    DayOfCalendarCubit::ins().onChanged(DateTimeUtils::asWallClock(*m_start));
}

void CreateBlockTimeController::timePicked(int hour, int minute) {
    // Without a start there is no day to attach the time to, so the pick is ignored.
    if (!m_start || hour < 0 || minute < 0) {
        return;
    }
    // Hour 24 is midnight at the end of the day: the next day's 00:00.
    const int total = hour * 60 + minute;
    // 14:30 is 870 minutes: 870 / 1440 adds no day, and 870 % 1440 splits into 14 and 30. 24:00 is
    // 1440 minutes: one day is added and the time becomes 0:00.
    m_start = DateTimeUtils::shopWallTime(m_start->date().addDays(total / 1440),
                                          QTime(total % 1440 / 60, total % 60), m_openedStart);
    Q_EMIT changed();
    // The event carries the hour as picked, so a listener can receive 24.
    EventBusManager::eventBus().fire(UpdateTheBlockSelectedStartTime{hour, minute});
}

void CreateBlockTimeController::firstSlotPicked(int slot) {
    if (!m_start || slot < 0) {
        return;
    }
    // Slots are quarter hours counted from 6:00: slot 5 gives 6 + 1 = 7 and 1 * 15, so 7:15. The
    // last usable slot is 71, 23:45; from 72 on the hour reaches 24, which QTime does not accept.
    m_start = DateTimeUtils::shopWallTime(m_start->date(), QTime(6 + slot / 4, (slot % 4) * 15),
                                          m_openedStart);
    Q_EMIT changed();
}

void CreateBlockTimeController::chooseLength(int minutes) {
    m_length = minutes;
    Q_EMIT changed();
    if (AppUtils::isTablet()) {
        EventBusManager::eventBus().fire(UpdateTheBlockSelectedTime{minutes});
    }
}

void CreateBlockTimeController::pickLength() {
    const QList<int> choices = choicesFor(m_length);
    QStringList labels;
    for (const int m : choices) {
        labels.append(AppUtils::convertIntToHour(m));
    }
    QPointer<CreateBlockTimeController> self(this);
    // The lambda takes its values as parameters, not captures. Parameters are moved into the
    // coroutine frame, while captures would die with the temporary lambda at the end of this
    // statement, before the dialog is answered.
    [](QPointer<CreateBlockTimeController> self, QCoro::Task<std::optional<int>> picking,
       QList<int> choices) -> QCoro::Task<> {
        const std::optional<int> row = co_await std::move(picking);
        // No row, or one outside the list, leaves the length as it was.
        if (self && row && *row >= 0 && *row < choices.size()) {
            self->m_length = choices[*row];
            Q_EMIT self->changed();
        }
    }(self, selectText(QStringLiteral("Select a time"), labels, true), choices);
}

void CreateBlockTimeController::close() {
    // A host's close action comes first on any device. Without one, a tablet does nothing here.
    if (m_onClose) {
        m_onClose();
    } else if (!AppUtils::isTablet()) {
        Q_EMIT closeRequested();
    }
}

void CreateBlockTimeController::cancel() {
    close();
}

// The exception arrives as an exception_ptr, so it is rethrown here to choose the message by its
// type. Status 409 keeps the overlap text; another DioException replaces it with the parsed
// message.
void CreateBlockTimeController::showSaveFailure(const std::exception_ptr& failure) {
    QString message = kOverlapped;
    try {
        std::rethrow_exception(failure);
    } catch (const DioException& e) {
        if (e.statusCode() != 409) {
            message = parseDioError(e).message;
        }
    } catch (...) {
        message = QString();
    }
    OkDialogOptions options;
    options.title = QStringLiteral("Notice");
    DialogUtils::showOkDialog(message, std::move(options));
}

void CreateBlockTimeController::showRefusal(const BaseResponse<AppointmentModel>& answer) {
    // The service's own words when it gives any; the form stays as it was.
    const QString message = answer.message.value_or(QString()).trimmed();
    OkDialogOptions options;
    options.title = QStringLiteral("Notice");
    DialogUtils::showOkDialog(message.isEmpty() ? kSaveFailed : message, std::move(options));
}

QCoro::Task<> CreateBlockTimeController::create(QJsonObject body) {
    QPointer<CreateBlockTimeController> self(this);
    m_busy = true;
    Q_EMIT changed();
    std::optional<BaseResponse<AppointmentModel>> answer;
    std::exception_ptr failure;
    try {
        QCoro::Task<BaseResponse<AppointmentModel>> call = m_client->createBlockTime(body);
        answer = co_await std::move(call);
    } catch (...) {
        // Stored instead of handled here, so that the self test and the busy reset below run once
        // for both outcomes.
        failure = std::current_exception();
    }
    // No member may be touched before this test. The answer and the failure are locals in the
    // coroutine frame, so they outlive the controller.
    if (!self) {
        co_return;
    }
    m_busy = false;
    Q_EMIT changed();
    if (failure) {
        showSaveFailure(failure);
        co_return;
    }
    // Success alone is not enough: without data there is no block to put into the event.
    if (answer->success != true || !answer->data) {
        showRefusal(*answer);
        co_return;
    }
    AppointmentModel block = *answer->data;
    // The provider is copied into the metadata before the event goes out, so listeners find the
    // same values in both places.
    if (block.metadata) {
        block.metadata->providerId = block.providerId;
        block.metadata->providerName = block.providerName;
    }
    block.fromDate = inShopZone(block.fromDate);
    block.toDate = inShopZone(block.toDate);
    EventBusManager::eventBus().fire(NewAptEvent{{block}});
    if (!AppUtils::isTablet()) {
        Q_EMIT closeRequested();
    }
}

// Needs m_block to be set; onSubmit() calls it only when editing.
QCoro::Task<> CreateBlockTimeController::update(QJsonObject body) {
    QPointer<CreateBlockTimeController> self(this);
    m_busy = true;
    Q_EMIT changed();
    std::optional<BaseResponse<AppointmentModel>> answer;
    std::exception_ptr failure;
    try {
        QCoro::Task<BaseResponse<AppointmentModel>> call =
            m_client->updateBlockTime(m_block->id.value_or(QString()), body);
        answer = co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) {
        co_return;
    }
    m_busy = false;
    Q_EMIT changed();
    if (failure) {
        showSaveFailure(failure);
        co_return;
    }
    // Only a successful answer closes the form; the realtime feed tells the calendar.
    if (answer->success != true) {
        showRefusal(*answer);
        co_return;
    }
    if (!AppUtils::isTablet()) {
        Q_EMIT closeRequested();
    }
}

QCoro::Task<> CreateBlockTimeController::onSubmit() {
    if (!saveEnabled()) {
        co_return;
    }
    // saveEnabled() has just proved that m_start holds a value. The body is built before the
    // passcode is asked, so the request carries the form as it was on submit.
    const QJsonObject body =
        AppointmentModel::toJsonCreateBlockTime(*m_start, m_note, m_staff.staffId(), m_length);
    if (!m_block) {
        QCoro::Task<> creating = create(body);
        co_await std::move(creating);
        co_return;
    }
    QPointer<CreateBlockTimeController> self(this);
    // The edit is not awaited: update() runs from the callback, and its task is dropped.
    StaffPasscodeToAction::verifyPasscode(
        [self, body] {
            if (self) {
                self->update(body);
            }
        },
        StaffPermissionType::editBlocktime, {}, this);
}

void CreateBlockTimeController::submit() {
    QPointer<CreateBlockTimeController> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (self) {
            // Dropping the returned task is fine, since a QCoro task starts at once and runs on
            // without its handle.
            self->onSubmit();
        }
    });
}

// Three gates run in order: the read-only check, the passcode and the confirmation. Each callback
// tests self again, because the form can go away between them.
void CreateBlockTimeController::askDelete() {
    if (!m_block) {
        return;
    }
    QPointer<CreateBlockTimeController> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (!self) {
            return;
        }
        StaffPasscodeToAction::verifyPasscode(
            [self] {
                if (!self) {
                    return;
                }
                OkDialogOptions options;
                options.isCancel = true;
                options.title = QStringLiteral("Are you sure?");
                options.okAction = [self] {
                    if (self) {
                        self->deleteBlock();
                    }
                };
                DialogUtils::showOkDialog(QStringLiteral("You won't be able to revert this!"),
                                          std::move(options));
            },
            StaffPermissionType::deleteBlocktime, {}, self.data());
    });
}

QCoro::Task<> CreateBlockTimeController::deleteBlock() {
    QPointer<CreateBlockTimeController> self(this);
    // Copied because the log entry and the event need the block after the await. m_block must be
    // set, which askDelete() checks.
    const AppointmentModel block = *m_block;
    AnimationLoading::showDotLoading();
    // Three outcomes: empty when the call threw, false when the service refused, true when the
    // block was deleted.
    std::optional<bool> success;
    try {
        QCoro::Task<BaseResponse<QJsonValue>> call =
            m_client->deleteBlockTime(block.id.value_or(QString()));
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        success = answer.success == true;
    } catch (...) {
        logError(QStringLiteral("deleteBlockTime failed"),
                 LogErrorArgs{currentLoggedError(),
                              {},
                              {{QStringLiteral("block.id"), block.id.value_or(QString())}}});
    }
    // Comes before the self test, so the loading overlay goes away even if the form is already
    // gone.
    AnimationLoading::dismiss();
    if (!self) {
        co_return;
    }
    if (!success) {
        DialogUtils::showFailedToast(kSlowNetwork);
    } else if (*success) {
        EventBusManager::eventBus().fire(DeleteAppointmentEvent{block});
        DialogUtils::showSuccessToast(kDeleted);
        close();
    } else {
        DialogUtils::showFailedToast(kDeleteFailed);
    }
}
