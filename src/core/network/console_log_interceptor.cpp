#include "core/network/console_log_interceptor.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QtGlobal>

#include "core/network/console_log_format.h"

namespace {

Q_LOGGING_CATEGORY(consoleLogCategory, "plumeo.http.console")

constexpr const char* kYellow = "\x1B[33m";
constexpr const char* kGreen = "\x1B[32m";
constexpr const char* kRed = "\x1B[31m";
constexpr const char* kLightGrey = "\x1B[37m";
constexpr const char* kReset = "\x1B[0m";

QString line(const QString& prefix, const QString& value, const char* colour = kLightGrey) {
    return QString::fromLatin1(colour) + prefix + value + QString::fromLatin1(kReset);
}

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString extraText(const QVariantMap& extra) {
    QStringList parts;
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        parts.append(it.key() + QStringLiteral(": ") + it.value().toString());
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

bool isRefresh(const RequestOptions& options) {
    return options.path.contains(QStringLiteral("auth/refresh-token"));
}

// The sign-in and the refresh answer with tokens: a body of theirs that is not JSON is
// never printed.
bool isTokenOperation(const RequestOptions& options) {
    return isRefresh(options) || options.path.contains(QStringLiteral("auth/signin"));
}

QString responseBody(const DioResponse& response) {
    const bool maskData = isRefresh(response.requestOptions);
    if (response.isText) {
        return console_log::printableText(response.data.toString(), maskData,
                                          isTokenOperation(response.requestOptions));
    }
    return console_log::maskedPrettyJson(response.data, maskData);
}

// One developer-console entry per line, at debug level, without a log name.
void print(const QStringList& lines) {
    const QMessageLogContext context;
    for (const QString& l : lines) {
        qt_message_output(QtDebugMsg, context, l);
    }
    qt_message_output(QtDebugMsg, context, QString());
}

}  // namespace

QStringList ConsoleLogInterceptor::requestLines(const RequestOptions& options) {
    QStringList out;
    out << line(QStringLiteral("[Request] ->"), QString(), kYellow);
    out << line(QStringLiteral("Uri: "), console_log::maskedUrl(options.uri()), kYellow);
    out << line(QStringLiteral("Method: "), QString::fromLatin1(options.method), kYellow);
    out << line(QStringLiteral("Response Type: "),
                options.responseType == ResponseType::json ? QStringLiteral("json")
                                                           : QStringLiteral("plain"),
                kYellow);
    out << line(QStringLiteral("Follow Redirects: "), boolText(options.followRedirects), kYellow);
    out << line(QStringLiteral("Connection Timeout: "),
                console_log::durationText(options.connectTimeout), kYellow);
    out << line(QStringLiteral("Send Timeout: "), console_log::durationText(options.sendTimeout),
                kYellow);
    out << line(QStringLiteral("Receive Timeout: "),
                console_log::durationText(options.receiveTimeout), kYellow);
    out << line(QStringLiteral("Receive Data When Status Error: "),
                boolText(options.receiveDataWhenStatusError), kYellow);
    out << line(QStringLiteral("Extra: "), extraText(options.extra), kYellow);
    out << line(QStringLiteral("Headers:"), QString(), kYellow);
    for (const auto& h : options.headers) {
        out << line(QStringLiteral("\t") + QString::fromLatin1(h.first) + QStringLiteral(": "),
                    console_log::headerValue(h.first, h.second), kYellow);
    }
    QString body;
    switch (options.body.kind) {
        case RequestBody::Kind::none:
            out << line(QStringLiteral("Request Body:\n"), QStringLiteral("null"), kYellow);
            return out;
        case RequestBody::Kind::json:
            body = console_log::maskedPrettyJson(options.body.json);
            break;
        case RequestBody::Kind::text:
            body = console_log::printableText(options.body.text, false, isTokenOperation(options));
            break;
    }
    out << line(QStringLiteral("[Json] Request Body:\n"), body, kYellow);
    return out;
}

QStringList ConsoleLogInterceptor::responseLines(const DioResponse& response, const char* colour) {
    QStringList out;
    out << line(QStringLiteral("Uri: "), console_log::maskedUrl(response.realUri), colour);
    out << line(QStringLiteral("Request Method: "),
                QString::fromLatin1(response.requestOptions.method), colour);
    out << line(QStringLiteral("Status Code: "), QString::number(response.statusCode), colour);
    out << line(QStringLiteral("Response Body:\n"), responseBody(response), colour);
    return out;
}

QStringList ConsoleLogInterceptor::errorLines(const DioException& error) {
    QStringList out;
    out << line(QStringLiteral("[Error] ->"), QString(), kRed);
    out << line(QStringLiteral("DioException [") + dioExceptionTypeName(error.type()) +
                    QStringLiteral("]: "),
                error.message(), kRed);
    if (error.response()) {
        out << responseLines(*error.response(), kRed);
    }
    return out;
}

bool ConsoleLogInterceptor::enabled() {
    return consoleLogCategory().isDebugEnabled();
}

void ConsoleLogInterceptor::onRequest(RequestOptions& options) {
    if (enabled()) {
        print(requestLines(options));
    }
}

void ConsoleLogInterceptor::onResponse(const DioResponse& response) {
    if (!enabled()) {
        return;
    }
    QStringList lines;
    lines << line(QStringLiteral("[Response] ->"), QString(), kGreen);
    lines << responseLines(response, kGreen);
    print(lines);
}

QCoro::Task<DioResponse> ConsoleLogInterceptor::onError(DioException error) {
    if (enabled()) {
        print(errorLines(error));
    }
    throw error;
}
