#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <type_traits>

#include "core/logging/app_logger.h"
#include "core/network/dio_exception.h"
#include "models/base/base_response.h"

// The named arguments of safeDataCall.
struct SafeCallOptions {
    // Run with the message on failure (the empty text for auth failures, cancellations
    // and failures that are not the HTTP layer's).
    std::function<void(const QString&)> error;
    // No dialog when true.
    bool silent = false;
    // Run with true before the call and with false when it ends.
    std::function<void(bool)> showLoading;
};

namespace safe_call {

// Classifies, logs and reports one HTTP-layer failure.
void handleDioError(const DioException& error, const SafeCallOptions& options);
// A failure that is not the HTTP layer's: logged, the error step gets the empty text.
void handleOtherError(const LoggedError& error, const SafeCallOptions& options);
void warnEmptyPayload(std::optional<bool> success, std::optional<qint64> statusCode);
// For a call awaited without run(), from inside its catch block: logs the failure being
// handled as run() does and, unless silent, shows it in the OK dialog (an HTTP failure
// with its message, none for 401, 403 or a cancellation; any other failure with the
// fallback text).
void handleCaughtError(const SafeCallOptions& options);
// Whether a message is one the dialog never shows ("audit type" in any case).
bool isSuppressedServerMessage(const QString& message);

// The safe call for any owner: waits for the call, hands a successful envelope's data
// to onSuccess and turns every failure into the error step, a log entry and the OK
// dialog. Never fails. When the owner is gone by the time the answer arrives nothing
// runs; when it is closed (isOpen false) only showLoading(false) runs.
template <typename T>
QCoro::Task<> run(QPointer<QObject> owner, std::function<bool()> isOpen,
                  QCoro::Task<BaseResponse<T>> call,
                  std::type_identity_t<std::function<void(T)>> onSuccess, SafeCallOptions options) {
    if (options.showLoading) {
        options.showLoading(true);
    }
    std::optional<BaseResponse<T>> response;
    std::optional<DioException> dioError;
    std::optional<LoggedError> otherError;
    try {
        response = co_await std::move(call);
    } catch (const DioException& e) {
        dioError = e;
    } catch (...) {
        otherError = currentLoggedError();
    }
    if (!owner) {
        co_return;
    }
    auto loadingOff = [&options] {
        if (options.showLoading) {
            options.showLoading(false);
        }
    };
    if (isOpen && !isOpen()) {
        loadingOff();
        co_return;
    }
    if (response) {
        loadingOff();
        if (response->success == true && response->data) {
            try {
                onSuccess(std::move(*response->data));
            } catch (const DioException& e) {
                dioError = e;
            } catch (...) {
                otherError = currentLoggedError();
            }
        } else {
            warnEmptyPayload(response->success, response->statusCode);
        }
    }
    if (dioError) {
        loadingOff();
        handleDioError(*dioError, options);
    } else if (otherError) {
        loadingOff();
        handleOtherError(*otherError, options);
    }
}

}  // namespace safe_call
