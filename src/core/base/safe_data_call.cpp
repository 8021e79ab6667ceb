/*
 * Turns the failures of a REST call into log entries, error callbacks and the OK dialog.
 * handleCaughtError() rethrows the exception being handled and passes it to handleDioError() or
 * handleOtherError(). In both, logging comes first and the caller's error step second; a dialog,
 * where one is due, comes last.
 */
#include "core/base/safe_data_call.h"

#include <exception>

#include "core/base/error_dialog_presenter.h"
#include "core/base/parse_dio_error.h"

namespace safe_call {

namespace {

// The first match wins, and the flags come before the status: a 403 has auth set, so it is filed
// as "auth" and not as "client".
QString category(const ApiError& e) {
    if (e.auth) {
        return QStringLiteral("auth");
    }
    if (e.cancelled) {
        return QStringLiteral("cancelled");
    }
    if (e.network) {
        return QStringLiteral("network");
    }
    if (e.httpStatus && *e.httpStatus >= 500) {
        return QStringLiteral("server");
    }
    if (e.httpStatus && *e.httpStatus >= 400) {
        return QStringLiteral("client");
    }
    return QStringLiteral("unknown");
}

template <typename V>
QVariant optionalValue(const std::optional<V>& v) {
    // An absent value becomes an invalid QVariant, so the attribute keeps its place in the log
    // entry.
    return v ? QVariant::fromValue(*v) : QVariant();
}

}  // namespace

bool isSuppressedServerMessage(const QString& message) {
    return message.toLower().contains(QStringLiteral("audit type"));
}

void warnEmptyPayload(std::optional<bool> success, std::optional<qint64> statusCode) {
    logWarn(QStringLiteral("safeDataCall empty success payload"),
            {{QStringLiteral("success"), optionalValue(success)},
             {QStringLiteral("http.status"), optionalValue(statusCode)}});
}

void handleOtherError(const LoggedError& error, const SafeCallOptions& options) {
    logError(QStringLiteral("safeDataCall non-DioException"), LogErrorArgs{error, QString(), {}});
    if (options.error) {
        options.error(QString());
    }
}

void handleDioError(const DioException& error, const SafeCallOptions& options) {
    ApiError record;
    try {
        // An exception from the parser must not escape while another failure is being reported. It
        // is logged, and a general record takes its place; with auth and cancelled both false,
        // that record still reaches the error step and the dialog.
        record = parseDioError(error);
    } catch (...) {
        logError(QStringLiteral("parseDioError threw"),
                 LogErrorArgs{currentLoggedError(), QString(), {}});
        record = ApiError{QStringLiteral("Something went wrong. Please try again."),
                          std::nullopt,
                          std::nullopt,
                          false,
                          false,
                          false};
    }
    const QUrl uri = error.requestOptions().uri();
    const LogAttrs attrs{
        {QStringLiteral("http.method"), QString::fromLatin1(error.requestOptions().method)},
        {QStringLiteral("http.path"), uri.path()},
        {QStringLiteral("http.host"), uri.host()},
        {QStringLiteral("http.status"), optionalValue(record.httpStatus)},
        {QStringLiteral("error.category"), category(record)},
        {QStringLiteral("error.server_code"), optionalValue(record.serverCode)}};

    // Auth failures are logged as information and cancellations not at all; everything else is
    // logged as an error.
    if (record.auth) {
        logInfo(QStringLiteral("safeDataCall auth error"), attrs);
    } else if (!record.cancelled) {
        logError(QStringLiteral("safeDataCall DioException"),
                 LogErrorArgs{std::nullopt, QString(), attrs});
    }
    if (record.auth || record.cancelled) {
        if (options.error) {
            options.error(QString());
        }
        return;
    }
    if (options.error) {
        options.error(record.message);
    }
    // Suppression affects only the dialog; the error step above has already received the message.
    if (!options.silent && !isSuppressedServerMessage(record.message)) {
        if (ErrorDialogPresenter* presenter = ErrorDialogPresenter::current()) {
            presenter->showOkDialog(record.message);
        }
    }
}

void handleCaughtError(const SafeCallOptions& options) {
    const std::exception_ptr caught = std::current_exception();
    // There is no current exception outside a catch block, and the call then does nothing.
    if (!caught) {
        return;
    }
    try {
        // Rethrowing lets the catch clauses sort the failure by its type.
        std::rethrow_exception(caught);
    } catch (const DioException& e) {
        handleDioError(e, options);
    } catch (...) {
        handleOtherError(currentLoggedError(), options);
        if (options.silent) {
            return;
        }
        // handleOtherError() shows no dialog itself, so it is added here with the text that
        // statusText() gives for no status.
        if (ErrorDialogPresenter* presenter = ErrorDialogPresenter::current()) {
            presenter->showOkDialog(parse_dio_error::statusText(std::nullopt));
        }
    }
}

}  // namespace safe_call
