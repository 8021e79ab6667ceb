/*
 * Formats requests, answers and failures as blocks of coloured lines and passes each line to a
 * sink. The same write functions serve two sinks: the static line functions collect into a string
 * list, while the pipeline hooks print through Qt's message output. A BlockWriter builds the
 * lines, and a ConsolePrinter supplies the printing sink and closes the block with an empty entry.
 * The hooks check enabled() before formatting anything and share a one-entry cache of the masked
 * address. A failure is thrown on after it is printed, so the next interceptor still receives it.
 */
#include "core/network/console_log_interceptor.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QtGlobal>
#include <functional>

#include "core/network/console_log_format.h"

namespace {

Q_LOGGING_CATEGORY(consoleLogCategory, "plumeo.http.console")

constexpr QLatin1StringView kYellow("\x1B[33m");
constexpr QLatin1StringView kGreen("\x1B[32m");
constexpr QLatin1StringView kRed("\x1B[31m");
constexpr QLatin1StringView kReset("\x1B[0m");

using Sink = std::function<void(const QString&)>;

// Writes the lines of one block, each in the block's colour, into one buffer reused from
// line to line, and hands every line to the sink as soon as it is whole.
class BlockWriter {
public:
    // The sink is kept by reference and must outlive the writer. Passing a temporary is fine for a
    // write function that finishes within the same expression, but not for a writer held in a
    // local variable.
    BlockWriter(QLatin1StringView colour, const Sink& sink) : m_colour(colour), m_sink(sink) {
        m_line.reserve(256);
    }

    // Starts a line with its label; the caller appends the value, then calls end().
    QString& start(QLatin1StringView label) {
        // resize(0) keeps the buffer for the next line, where clear() would give it up. Since
        // there is only one buffer, each start() must be followed by end() before the next
        // start(), or the unfinished line is lost.
        m_line.resize(0);
        m_line += m_colour;
        m_line += label;
        return m_line;
    }
    void end() {
        // The colour is reset on every line, so whatever else is printed between two entries does
        // not take it over.
        m_line += kReset;
        m_sink(m_line);
    }
    void line(QLatin1StringView label, QStringView value) {
        start(label) += value;
        end();
    }
    // A separate overload because a Latin-1 view does not convert to a QStringView. An empty value
    // leaves just the label, as the block headings use it.
    void line(QLatin1StringView label, QLatin1StringView value) {
        start(label) += value;
        end();
    }

private:
    QLatin1StringView m_colour;
    const Sink& m_sink;
    QString m_line;
};

QLatin1StringView boolText(bool value) {
    return value ? QLatin1StringView("true") : QLatin1StringView("false");
}

void appendExtra(QString& out, const QVariantMap& extra) {
    out += QLatin1Char('{');
    // A QVariantMap iterates in key order, so equal maps print alike, for example {a: 1, b: 2}. A
    // value that has no text conversion leaves nothing after its colon.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it != extra.begin()) {
            out += QLatin1StringView(", ");
        }
        out += it.key();
        out += QLatin1StringView(": ");
        out += it.value().toString();
    }
    out += QLatin1Char('}');
}

bool isRefresh(const RequestOptions& options) {
    // Looks for the fragment anywhere in the path, so a leading slash or a version prefix makes no
    // difference.
    return options.path.contains(QLatin1StringView("auth/refresh-token"));
}

// The sign-in and the refresh answer with tokens: a body of theirs that is not JSON is
// never printed.
bool isTokenOperation(const RequestOptions& options) {
    return isRefresh(options) || options.path.contains(QLatin1StringView("auth/signin"));
}

void appendResponseBody(QString& out, const DioResponse& response) {
    // The refresh answer carries its token directly under "data", a key too general to be masked
    // everywhere, so it is masked for this operation alone.
    const bool maskData = isRefresh(response.requestOptions);
    // A text answer still has to be parsed before it can be masked by key; the other kind is
    // already a JSON value and goes straight to the writer.
    if (response.isText) {
        out += console_log::printableText(response.data.toString(), maskData,
                                          isTokenOperation(response.requestOptions));
        return;
    }
    console_log::appendMaskedPrettyJson(out, response.data, maskData);
}

void writeRequest(const RequestOptions& options, const QString& maskedUri, const Sink& sink) {
    BlockWriter w(kYellow, sink);
    w.line(QLatin1StringView("[Request] ->"), QLatin1StringView());
    w.line(QLatin1StringView("Uri: "), maskedUri);
    w.line(QLatin1StringView("Method: "), QLatin1StringView(options.method));
    w.line(QLatin1StringView("Response Type: "), options.responseType == ResponseType::json
                                                     ? QLatin1StringView("json")
                                                     : QLatin1StringView("plain"));
    w.line(QLatin1StringView("Follow Redirects: "), boolText(options.followRedirects));
    console_log::appendDuration(w.start(QLatin1StringView("Connection Timeout: ")),
                                options.connectTimeout);
    w.end();
    console_log::appendDuration(w.start(QLatin1StringView("Send Timeout: ")), options.sendTimeout);
    w.end();
    console_log::appendDuration(w.start(QLatin1StringView("Receive Timeout: ")),
                                options.receiveTimeout);
    w.end();
    w.line(QLatin1StringView("Receive Data When Status Error: "),
           boolText(options.receiveDataWhenStatusError));
    appendExtra(w.start(QLatin1StringView("Extra: ")), options.extra);
    w.end();
    w.line(QLatin1StringView("Headers:"), QLatin1StringView());
    // Printed in the order the request holds them, after any change made by interceptors that ran
    // earlier.
    for (const auto& h : options.headers) {
        QString& l = w.start(QLatin1StringView("\t"));
        l += QLatin1StringView(h.first);
        l += QLatin1StringView(": ");
        l += console_log::headerValue(h.first, h.second);
        w.end();
    }
    // Each body kind ends the block itself. The label ends in a line break, so the body starts on
    // its own row although it belongs to the same entry.
    switch (options.body.kind) {
        case RequestBody::Kind::none:
            w.line(QLatin1StringView("Request Body:\n"), QLatin1StringView("null"));
            return;
        case RequestBody::Kind::json:
            console_log::appendMaskedPrettyJson(
                w.start(QLatin1StringView("[Json] Request Body:\n")), options.body.json);
            w.end();
            return;
        case RequestBody::Kind::text:
            // The text is masked by key if it is JSON. For a sign-in or refresh, text that does
            // not parse is replaced whole, since no key can be relied on there.
            w.line(QLatin1StringView("[Json] Request Body:\n"),
                   console_log::printableText(options.body.text, false, isTokenOperation(options)));
            return;
    }
}

void writeResponse(BlockWriter& w, const DioResponse& response, const QString& maskedUri) {
    w.line(QLatin1StringView("Uri: "), maskedUri);
    w.line(QLatin1StringView("Request Method: "),
           QLatin1StringView(response.requestOptions.method));
    console_log::appendNumber(w.start(QLatin1StringView("Status Code: ")), response.statusCode);
    w.end();
    appendResponseBody(w.start(QLatin1StringView("Response Body:\n")), response);
    w.end();
}

// The masked address of the answer is asked for only when the failure carries one.
void writeError(const DioException& error, const std::function<QString(const QUrl&)>& mask,
                const Sink& sink) {
    BlockWriter w(kRed, sink);
    w.line(QLatin1StringView("[Error] ->"), QLatin1StringView());
    QString& l = w.start(QLatin1StringView("DioException ["));
    l += dioExceptionTypeName(error.type());
    l += QLatin1StringView("]: ");
    l += error.message();
    w.end();
    // A failure without an answer ends after the type and message line. Otherwise the answer
    // follows in the same colour, through the same writer.
    if (error.response()) {
        writeResponse(w, *error.response(), mask(error.response()->realUri));
    }
}

// One developer-console entry per line, at debug level, without a log name; a block ends
// with an empty entry.
class ConsolePrinter {
public:
    // The sink captures this object's address, so a copied printer would hold a sink that still
    // points at the first one. That is why copying is deleted.
    ConsolePrinter() : m_sink([this](const QString& l) { print(l); }) {}
    // The closing empty entry comes from the destructor, so the printer's scope decides where a
    // block ends.
    ~ConsolePrinter() { print(QString()); }
    ConsolePrinter(const ConsolePrinter&) = delete;
    ConsolePrinter& operator=(const ConsolePrinter&) = delete;

    const Sink& sink() const { return m_sink; }

private:
    // Hands the message straight to Qt's output without asking the logging category. The hooks'
    // enabled() check is therefore what makes the category switch work.
    void print(const QString& l) const { qt_message_output(QtDebugMsg, m_context, l); }

    QMessageLogContext m_context;
    Sink m_sink;
};

Sink collectInto(QStringList& out) {
    // The lambda refers to the caller's list, which must outlive the sink. Each line is stored as
    // its own string, so the writer reusing its buffer does not alter lines collected before.
    return [&out](const QString& l) { out << l; };
}

}  // namespace

QStringList ConsoleLogInterceptor::requestLines(const RequestOptions& options) {
    QStringList out;
    writeRequest(options, console_log::maskedUrl(options.address()), collectInto(out));
    return out;
}

QStringList ConsoleLogInterceptor::responseLines(const DioResponse& response, const char* colour) {
    QStringList out;
    // A named variable, because the writer below keeps a reference to it across statements; a
    // temporary would be gone by the time the first line is written.
    const Sink sink = collectInto(out);
    BlockWriter w(QLatin1StringView(colour), sink);
    writeResponse(w, response, console_log::maskedUrl(response.realUri));
    return out;
}

QStringList ConsoleLogInterceptor::errorLines(const DioException& error) {
    QStringList out;
    // Masks directly instead of through the cache, which belongs to an interceptor object that a
    // static function does not have.
    writeError(error, console_log::maskedUrl, collectInto(out));
    return out;
}

bool ConsoleLogInterceptor::enabled() {
    return consoleLogCategory().isDebugEnabled();
}

const QString& ConsoleLogInterceptor::maskedAddress(const QUrl& url) {
    // The null check covers the first call: an empty address would equal the default
    // m_lastAddress, and the unset text would be returned. The returned reference shows a
    // different text after the next call with another address, so it must be used at once.
    if (m_lastMaskedAddress.isNull() || url != m_lastAddress) {
        m_lastAddress = url;
        m_lastMaskedAddress = console_log::maskedUrl(url);
    }
    return m_lastMaskedAddress;
}

void ConsoleLogInterceptor::onRequest(RequestOptions& options) {
    if (enabled()) {
        const ConsolePrinter printer;
        writeRequest(options, maskedAddress(options.address()), printer.sink());
    }
}

void ConsoleLogInterceptor::onResponse(const DioResponse& response) {
    if (!enabled()) {
        return;
    }
    const ConsolePrinter printer;
    BlockWriter w(kGreen, printer.sink());
    // This heading is written here and not in writeResponse(), because that function also prints
    // the answer inside an error block, which has its own heading.
    w.line(QLatin1StringView("[Response] ->"), QLatin1StringView());
    writeResponse(w, response, maskedAddress(response.realUri));
}

QCoro::Task<DioResponse> ConsoleLogInterceptor::onError(DioException error) {
    if (enabled()) {
        // The printer lives in the inner block so that the closing empty entry is out before the
        // throw.
        const ConsolePrinter printer;
        writeError(
            error, [this](const QUrl& url) { return maskedAddress(url); }, printer.sink());
    }
    // Without a co_await or co_return this is an ordinary function, so the exception leaves during
    // the call and not when the task is awaited. A caller must have the call itself inside its try
    // block, as DioClient::fetch() does.
    throw error;
}
