/*
 * Runs the HTTP client against a local server and keeps what a test wants to inspect: the requests
 * received, the log entries, the sign-out and dismiss counts and the Qt messages. SetUp starts the
 * server before the settings, which need its address, and asks for the client last. TearDown takes
 * the process-wide handlers and settings down again.
 */
#include "http_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "core/logging/crash_reporting.h"
#include "core/network/session_hooks.h"
#include "core/storage/preference_keys.h"
#include "support/local_server_fixture.h"

namespace {

// Qt's message handler is a plain function with no room for a test object, so the lines live in
// one process-wide list that SetUp empties.
QStringList& captured() {
    static QStringList lines;
    return lines;
}

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    captured().append(message);
}

// Header names ignore case in HTTP, so they are stored in lower case for lookup. Of a repeated
// header the last value stays.
QJsonObject headersOf(const LocalRequest& request) {
    QJsonObject out;
    for (const auto& h : request.headers) {
        out.insert(QString::fromLatin1(h.first).toLower(), QString::fromUtf8(h.second));
    }
    return out;
}

// Echoes what arrived: method, path, query, headers and body.
LocalReply echo(const LocalRequest& request) {
    return LocalReply::envelope(
        QJsonObject{{QStringLiteral("method"), QString::fromLatin1(request.method)},
                    {QStringLiteral("path"), request.path},
                    {QStringLiteral("query"), request.query.query(QUrl::FullyEncoded)},
                    {QStringLiteral("id"), request.query.queryItemValue(QStringLiteral("id"))},
                    {QStringLiteral("headers"), headersOf(request)},
                    {QStringLiteral("body"), QString::fromUtf8(request.body)}});
}

}  // namespace

void HttpFixture::SetUp() {
    PrefsFixture::SetUp();
    captured().clear();
    qInstallMessageHandler(captureMessage);
    m_server = startLocalServer();
    for (const QByteArray method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        m_server->router().on(method, QStringLiteral("/echo"), echo);
        m_server->router().on(method, QStringLiteral("/echo/{id}"), echo);
        // Sends back nothing it received, so a secret found in the console did not come from an
        // echoed answer.
        m_server->router().on(method, QStringLiteral("/quiet"), [](const LocalRequest&) {
            return LocalReply::envelope(QJsonObject{{QStringLiteral("ok"), true}});
        });
    }
    Config::install(AppSettings::fromValues({{QStringLiteral("prod/auth"), m_server->baseUrl()},
                                             {QStringLiteral("prod/platform"), m_server->baseUrl()},
                                             {QStringLiteral("api/key"), kApiKey}}));
    // The pointer is taken before ownership moves away, so m_sink is for use just while reporting
    // runs.
    auto sink = std::make_unique<MemoryReportSink>();
    m_sink = sink.get();
    CrashReporting::start(CrashReporting::Options{}, std::move(sink));
    SessionHooks::setSignOut([this] { ++m_signOuts; });
    SessionHooks::setDismissLoading([this] { ++m_dismisses; });
    m_dio = &DioClient::setup();
}

void HttpFixture::TearDown() {
    // Running requests are cancelled first, while the server and the hooks still exist.
    m_dio->cancelAll();
    // The hooks captured this and must not outlive the fixture.
    SessionHooks::setSignOut({});
    SessionHooks::setDismissLoading({});
    CrashReporting::stop();
    qInstallMessageHandler(nullptr);
    m_server.reset();
    Config::install(AppSettings{});
    PrefsFixture::TearDown();
}

// Stores the tokens directly, without a login request.
void HttpFixture::signIn(bool withShop) {
    prefs()->setString(PrefKeys::accessToken, kAccessToken);
    prefs()->setString(PrefKeys::refreshToken, kRefreshToken);
    if (withShop) {
        prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-1"));
    }
}

RequestOptions HttpFixture::request(const QByteArray& method, const QString& path) const {
    RequestOptions options = m_dio->newRequest(method, path);
    options.baseUrl = m_server->baseUrl();
    return options;
}

QList<LocalRequest> HttpFixture::requestsTo(const QString& path) const {
    QList<LocalRequest> out;
    for (const LocalRequest& r : m_server->requests()) {
        if (r.path == path) {
            out.append(r);
        }
    }
    return out;
}

int HttpFixture::countRequests(const QString& path) const {
    return static_cast<int>(requestsTo(path).size());
}

// Returns the first match as a pointer into the sink's list, or null; read it before more is
// logged.
const LogEntry* HttpFixture::findLog(const QString& message) const {
    for (const LogEntry& e : m_sink->logs) {
        if (e.message == message) {
            return &e;
        }
    }
    return nullptr;
}

bool HttpFixture::hasLog(const QString& message) const {
    return findLog(message) != nullptr;
}

QString HttpFixture::console() {
    return captured().join(QLatin1Char('\n'));
}
