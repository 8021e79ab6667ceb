/*
 * Creates a staff member's time off in two stages: a conflict check that may ask the user, then
 * the create request. The check reduces its outcome to one yes or no, and the create stops quietly
 * on a no. Both stages share the global loading overlay, which has to be down while a dialog is
 * open and is shown again before the next request. The instance keeps no data between calls, so
 * all inputs travel as coroutine parameters.
 */
#include "screens/settings/staff_member/repos/time_off_repo.h"

#include <QDebug>
#include <QJSValue>
#include <QVariantList>
#include <algorithm>
#include <limits>
#include <optional>

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "routes/routes_manager.h"
#include "utils/animation_loading.h"
#include "utils/app_utils.h"
#include "utils/dialog_utils.h"
#include "utils/formatters/app_phone_formatter.h"

namespace {

QUrl conflictView() {
    return RoutesManager::pageUrl(
        QStringLiteral("screens/settings/staff_member/views/TimeOffConflictDialog.qml"));
}

// A dialog closed from QML can hand back its value wrapped in a QJSValue, so that is unwrapped
// first. Only a real boolean true counts: an empty result, the number 1 or the text "true" all
// give false.
bool closedWithTrue(const QVariant& result) {
    const QVariant value = result.metaType() == QMetaType::fromType<QJSValue>()
                               ? result.value<QJSValue>().toVariant()
                               : result;
    return value.typeId() == QMetaType::Bool && value.toBool();
}

// Hides the overlay when the create ends, whichever way it ends.
struct OverlayGuard {
    ~OverlayGuard() { AnimationLoading::dismiss(); }
};

}  // namespace

TimeOffRepo& TimeOffRepo::instance() {
    static TimeOffRepo ins;
    return ins;
}

QVariantMap TimeOffRepo::appointmentView(const AppointmentModel& appointment) {
    const auto& meta = appointment.metadata;
    // Reads one optional text through a pointer to member. Without metadata it gives an empty
    // optional, so each card text falls back to an empty string.
    auto textOf = [&meta](auto member) {
        return meta ? (*meta).*member : std::optional<QString>();
    };
    return QVariantMap{
        {QStringLiteral("name"), textOf(&MetadataModel::customerName).value_or(QString())},
        {QStringLiteral("time"), appointment.time()},
        {QStringLiteral("service"), textOf(&MetadataModel::productName).value_or(QString())},
        {QStringLiteral("phone"), AppPhoneFormatter::phoneFormat(
                                      textOf(&MetadataModel::customerPhone).value_or(QString()))}};
}

// Takes the list by value and sorts that copy. Starts of 10:00, none and 9:00 come out as 9:00,
// 10:00, none.
QList<AppointmentModel> TimeOffRepo::byStart(QList<AppointmentModel> appointments) {
    // An appointment without a readable start goes last.
    const auto start = [](const AppointmentModel& a) {
        const std::optional<QDateTime> at = a.tzFDate();
        return at ? at->toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    };
    // The stable sort keeps the received order among equal starts, and among those without a
    // start.
    std::stable_sort(appointments.begin(), appointments.end(),
                     [&start](const AppointmentModel& a, const AppointmentModel& b) {
                         return start(a) < start(b);
                     });
    return appointments;
}

QCoro::Task<bool> TimeOffRepo::checkConflict(QString staffId, TimeOffDTO dto) {
    QVariantList cards;
    std::optional<QString> checkError;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<TimeOffConflictDTO>> call =
            client->checkTimeOffConflict(std::move(dto), staffId);
        const BaseResponse<TimeOffConflictDTO> answer = co_await std::move(call);
        // The data counts whatever the envelope's success says.
        if (!answer.data || answer.data->isConflict != true || !answer.data->appointments ||
            answer.data->appointments->isEmpty()) {
            // A conflict flagged without appointments to list also ends here, so the dialog is
            // never opened empty.
            co_return true;
        }
        for (const AppointmentModel& appointment : byStart(*answer.data->appointments)) {
            cards.append(appointmentView(appointment));
        }
    } catch (...) {
        checkError = currentLoggedError().message;
    }
    if (checkError) {
        // Only the debug log hears of a failed check; the create just does not happen.
        qDebug().noquote() << "time off conflict check failed:" << *checkError;
        co_return false;
    }
    // The overlay must go before the dialog opens; createTimeOff shows it again if the user goes
    // on.
    AnimationLoading::dismiss();
    const QVariantMap properties{{QStringLiteral("appointments"), cards},
                                 {QStringLiteral("tablet"), AppUtils::isTablet()}};
    const QUrl view = conflictView();
    QCoro::Task<QVariant> shown = DialogUtils::showMyDiaLog(view, properties);
    const QVariant result = co_await std::move(shown);
    co_return closedWithTrue(result);
}

QCoro::Task<> TimeOffRepo::createTimeOff(QString staffId, TimeOffDTO dto, SuccessStep success) {
    // Lives in the coroutine's frame across each co_await, so its destructor also covers the early
    // returns below.
    const OverlayGuard overlay;
    AnimationLoading::show();
    QCoro::Task<bool> checking = checkConflict(staffId, dto);
    const bool goOn = co_await std::move(checking);
    if (!goOn) {
        co_return;
    }
    AnimationLoading::show();
    bool created = false;
    // What the user is told when the create did not happen.
    QString refusal = kCreateFailedText;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<ResponseTimeOffDTO>> call =
            client->addNewTimeOff(std::move(dto), staffId);
        const BaseResponse<ResponseTimeOffDTO> answer = co_await std::move(call);
        created = answer.success == true;
        // An answer that refuses the create says why, when it gives a reason.
        if (!created && answer.message && !answer.message->trimmed().isEmpty()) {
            refusal = *answer.message;
        }
    } catch (...) {
        created = false;
    }
    // The dialog is awaited out here because C++ does not allow co_await inside a catch handler;
    // the flag and the text carry the outcome over.
    if (!created) {
        // The caller's form stays as it is: its success step does not run.
        AnimationLoading::dismiss();
        QCoro::Task<> dialog = DialogUtils::showOkDialog(refusal);
        co_await std::move(dialog);
        co_return;
    }
    // Posted before the success step, so listeners hear of the new time off even if that step is
    // absent or throws.
    EventBusManager::eventBus().fire(ReloadWorkingHourOfStaff{staffId});
    // Calling an empty std::function would throw.
    if (!success) {
        co_return;
    }
    try {
        QCoro::Task<> step = success();
        co_await std::move(step);
    } catch (...) {
        // The time off exists: offering to create it again would invite a duplicate.
        LogErrorArgs args;
        args.error = currentLoggedError();
        args.attrs = LogAttrs{{QStringLiteral("staff.id"), staffId}};
        logError(QStringLiteral("time off success step failed"), args);
    }
}
