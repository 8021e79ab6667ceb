/*
 * Turns a failed HTTP call into an ApiError with the text for the user. parseDioError() settles
 * 401 and 403 first, then failures other than a refused answer, and only after that reads the
 * body. A JSON object is tried as an errors array, then a messageKey, then a plain message, and
 * the first parser that returns a value wins. A text body is used when it is short and not an HTML
 * page. When nothing fits, the text comes from the status alone.
 */
#include "core/base/parse_dio_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/network/dio_exception.h"

namespace parse_dio_error {

QString statusText(std::optional<int> status) {
    if (!status) {
        return QStringLiteral("Something went wrong. Please try again.");
    }
    const int s = *status;
    // The order of the tests matters: the exact codes must come before the general test for 400
    // and above, which would otherwise take them. So 503 stops here, 409 finds its own line, and
    // 418 ends at the invalid request text.
    if (s >= 500) {
        return QStringLiteral("The server is temporarily unavailable. Please try again shortly.");
    }
    if (s == 404) {
        return QStringLiteral("The requested resource was not found.");
    }
    if (s == 409) {
        return QStringLiteral("This action conflicts with the current state.");
    }
    if (s == 422) {
        return QStringLiteral("Please review your input and try again.");
    }
    if (s >= 400) {
        return QStringLiteral("Invalid request. Please try again.");
    }
    // Reached for a status below 400, such as 302.
    return QStringLiteral("Something went wrong. Please try again.");
}

std::optional<QString> messageForLegacyMessageKey(const QString& key) {
    // Makes the comparison independent of case, so "signInFailed" matches "SIGNINFAILED".
    const QString k = key.toUpper();
    if (k == QStringLiteral("SIGNINFAILED")) {
        return QStringLiteral("Incorrect username or password");
    }
    if (k == QStringLiteral("FORGETPASSWORDFAILED")) {
        return QStringLiteral("User does not exist");
    }
    if (k == QStringLiteral("USERNOTVERIFIED")) {
        return QStringLiteral("User is not confirmed.");
    }
    if (k == QStringLiteral("FORGOTPASSWORDCONFIRMATIONFAILED")) {
        return QStringLiteral("Invalid code");
    }
    return std::nullopt;
}

bool looksLikeHtml(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) {
        ++i;
    }
    const QString head = text.mid(i).toLower();
    // Only the start is tested, so a sentence that mentions <html> further on still counts as
    // plain text.
    return head.startsWith(QStringLiteral("<!doctype html")) ||
           head.startsWith(QStringLiteral("<html"));
}

}  // namespace parse_dio_error

namespace {

using parse_dio_error::statusText;

// A JSON value in its text form; none for an absent or null value.
std::optional<QString> textForm(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::String:
            return v.toString();
        case QJsonValue::Bool:
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double:
            // QJsonValue::toString() gives an empty string for a number, so the conversion goes
            // through QVariant: a code of 1001 becomes "1001".
            return v.toVariant().toString();
        case QJsonValue::Array:
            return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
        case QJsonValue::Object:
            return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        // Null lands here, and so does Undefined, which is what value() returns for a missing key.
        default:
            return std::nullopt;
    }
}

// The three flags stay false for errors read from an answer; 401 and 403 are settled before any
// body is read.
ApiError fromBody(QString message, std::optional<QString> serverCode, std::optional<int> status) {
    return ApiError{std::move(message), std::move(serverCode), status, false, false, false};
}

std::optional<ApiError> tryParseErrorsArray(const QJsonObject& body, std::optional<int> status) {
    const QJsonValue errors = body.value(QStringLiteral("errors"));
    // None means the body is not in this format, which lets parseDioError() try the next one.
    if (!errors.isArray() || errors.toArray().isEmpty() || !errors.toArray().first().isObject()) {
        return std::nullopt;
    }
    const QJsonObject first = errors.toArray().first().toObject();
    const std::optional<QString> message = textForm(first.value(QStringLiteral("message")));
    // An element without a usable message still ends the search, so its code is kept. For example,
    // {"errors":[{"code":7}]} with status 404 gives the server code "7" and the "not found" text.
    return fromBody(message && !message->isEmpty() ? *message : statusText(status),
                    textForm(first.value(QStringLiteral("code"))), status);
}

std::optional<ApiError> tryParseMessageKey(const QJsonObject& body, std::optional<int> status) {
    const std::optional<QString> key = textForm(body.value(QStringLiteral("messageKey")));
    if (!key || key->isEmpty()) {
        return std::nullopt;
    }
    const QJsonValue details = body.value(QStringLiteral("details"));
    // The first detail is preferred to the fixed text of the key. If it is null or empty, the key
    // decides below.
    if (details.isArray() && !details.toArray().isEmpty()) {
        const std::optional<QString> first = textForm(details.toArray().first());
        if (first && !first->isEmpty()) {
            return fromBody(*first, key, status);
        }
    }
    // A key without a known text falls back to the status text, but it is still reported as the
    // server code.
    return fromBody(parse_dio_error::messageForLegacyMessageKey(*key).value_or(statusText(status)),
                    key, status);
}

std::optional<ApiError> tryParsePlainMessage(const QJsonObject& body, std::optional<int> status) {
    const std::optional<QString> message = textForm(body.value(QStringLiteral("message")));
    // Trimming is only for the test; a message that passes keeps its surrounding spaces.
    if (!message || message->trimmed().isEmpty()) {
        return std::nullopt;
    }
    return fromBody(*message, std::nullopt, status);
}

ApiError withoutAnswer(DioExceptionType type) {
    switch (type) {
        case DioExceptionType::connectionTimeout:
        case DioExceptionType::sendTimeout:
        case DioExceptionType::receiveTimeout:
            return ApiError{
                QStringLiteral(
                    "The request timed out. Please check your connection and try again."),
                std::nullopt,
                std::nullopt,
                false,
                true,
                false};
        case DioExceptionType::badCertificate:
            return ApiError{QStringLiteral("Secure connection failed. Please try again later."),
                            std::nullopt,
                            std::nullopt,
                            false,
                            true,
                            false};
        // A cancellation has no text and does not count as a network failure, so callers can tell
        // it from a lost connection.
        case DioExceptionType::cancel:
            return ApiError{QString(), std::nullopt, std::nullopt, false, false, true};
        case DioExceptionType::connectionError:
            return ApiError{
                QStringLiteral("Unable to connect. Please check your internet connection."),
                std::nullopt,
                std::nullopt,
                false,
                true,
                false};
        // Also takes a badResponse that carries no response object, because parseDioError() sends
        // that here too.
        default:
            return ApiError{QStringLiteral("Something went wrong. Please try again."),
                            std::nullopt,
                            std::nullopt,
                            false,
                            true,
                            false};
    }
}

}  // namespace

ApiError parseDioError(const DioException& error) {
    const std::optional<int> status = error.statusCode();
    // Checked before the kind of failure, so these two statuses give an auth error whatever the
    // exception type is. The body is not read and the message stays empty.
    if (status && (*status == 401 || *status == 403)) {
        return ApiError{QString(), std::nullopt, status, true, false, false};
    }
    // Only a refused answer is read for its text; any other failure (also a reply that
    // could not be decoded) is described by its kind.
    if (error.type() != DioExceptionType::badResponse || !error.response()) {
        return withoutAnswer(error.type());
    }
    const DioResponse& response = *error.response();
    // An object that fits none of the three formats, or a JSON value that is not an object, ends
    // at the status text below.
    if (!response.isText && response.data.isObject()) {
        const QJsonObject body = response.data.toObject();
        if (auto e = tryParseErrorsArray(body, status)) {
            return *e;
        }
        if (auto e = tryParseMessageKey(body, status)) {
            return *e;
        }
        if (auto e = tryParsePlainMessage(body, status)) {
            return *e;
        }
    }
    if (response.isText) {
        const QString text = response.data.toString().trimmed();
        // The limit applies after trimming: a text of length 300 is shown, one of 301 is not.
        // Long, empty or HTML bodies are replaced by the status text.
        if (!text.isEmpty() && text.size() <= 300 && !parse_dio_error::looksLikeHtml(text)) {
            return fromBody(text, std::nullopt, status);
        }
    }
    return fromBody(statusText(status), std::nullopt, status);
}
