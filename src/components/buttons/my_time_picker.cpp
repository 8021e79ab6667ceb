/*
 * Runs the time picker sheet as a coroutine: it prepares a TimePickerState, opens a dialog request
 * carrying it, waits for the request to finish and unpacks the result map. The request is a local
 * of the coroutine, so it stays available across the wait.
 */
#include "components/buttons/my_time_picker.h"

#include <QCoro/QCoroSignal>
#include <QVariantMap>
#include <memory>

#include "components/buttons/time_picker_state.h"
#include "core/logging/app_logger.h"
#include "utils/dialog_request.h"
#include "utils/dialog_utils.h"

QCoro::Task<std::optional<TimePickerResult>> MyTimePicker::showPopup(const QDateTime& start,
                                                                     const QDateTime& end) {
    DialogHost* host = DialogUtils::host();
    if (!host) {
        logWarn(QStringLiteral("time picker without a dialog host"));
        co_return std::nullopt;
    }
    DialogRequest::Options options;
    options.component =
        QUrl(QStringLiteral("qrc:/qt/qml/Plumeo/components/buttons/MyTimePicker.qml"));
    options.placement = DialogRequest::Placement::Bottom;
    // The state travels as an object so that the times keep their zone; it goes with
    // the request.
    auto state = std::make_unique<TimePickerState>();
    // start and end are references, so they are copied into the state before the first suspension.
    state->init(start, end);
    options.properties = {{QStringLiteral("pickerState"), QVariant::fromValue(state.get())}};
    DialogRequestPtr request(new DialogRequest(std::move(options)));
    // Ownership passes from the unique_ptr to the request; the raw pointer in the options stays
    // valid as long as the request lives.
    state.release()->setParent(request.get());
    host->openDialog(*request);
    // If the request closed during openDialog(), finished has already been emitted and waiting for
    // it would never resume.
    if (!request->isClosed()) {
        co_await qCoro(request.get(), &DialogRequest::finished);
    }
    const QVariantMap result = request->result().toMap();
    if (!result.contains(QStringLiteral("start")) || !result.contains(QStringLiteral("end"))) {
        co_return std::nullopt;
    }
    co_return TimePickerResult{result.value(QStringLiteral("end")).toDateTime(),
                               result.value(QStringLiteral("start")).toDateTime()};
}
