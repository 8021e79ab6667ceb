/*
 * Puts a local server, a configuration pointing at it and a memory report sink on top of the
 * preference store. The request helpers decode what the server received, and the log helpers scan
 * the sink for an exact message. Tear-down stops client work and reporting before it drops the
 * server, and the base class goes last.
 */
#include "support/backend_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "core/logging/crash_reporting.h"
#include "core/network/dio_client.h"
#include "support/local_server_fixture.h"
#include "support/quiet_console.h"

void BackendFixture::SetUp() {
    PrefsFixture::SetUp();
    silenceConsole();
    m_server = startLocalServer();
    const QString base = m_server->baseUrl();
    QHash<QString, QString> values{
        {QStringLiteral("payment/baseUrl"), base},
        {QStringLiteral("payment/publishableKeyProd"), QStringLiteral("pk_live_stand_in")},
        {QStringLiteral("payment/publishableKeyDev"), QStringLiteral("pk_test_stand_in")}};
    for (const char* role :
         {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
        values.insert(QStringLiteral("prod/") + QLatin1String(role), base);
        values.insert(QStringLiteral("dev/") + QLatin1String(role), base);
    }
    Config::install(AppSettings::fromValues(values));
    // CrashReporting takes ownership of the sink, so m_sink is a borrowed pointer, read before the
    // move empties the unique_ptr.
    auto sink = std::make_unique<MemoryReportSink>();
    m_sink = sink.get();
    CrashReporting::start(CrashReporting::Options{}, std::move(sink));
}

void BackendFixture::TearDown() {
    DioClient::setup().cancelAll();
    CrashReporting::stop();
    qInstallMessageHandler(nullptr);
    m_server.reset();
    Config::install(AppSettings{});
    PrefsFixture::TearDown();
}

QString BackendFixture::rawQuery(const LocalRequest& r) {
    return r.query.query(QUrl::FullyEncoded);
}

QJsonValue BackendFixture::bodyJson(const LocalRequest& r) {
    if (r.body.isEmpty()) {
        return QJsonValue(QJsonValue::Undefined);
    }
    const QJsonDocument doc = QJsonDocument::fromJson(r.body);
    // A body that is not an array comes back as an object, empty when parsing failed: [1] gives an
    // array, while plain text gives {}.
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

const LogEntry* BackendFixture::findLog(const QString& message) const {
    for (const LogEntry& e : m_sink->logs) {
        if (e.message == message) {
            return &e;
        }
    }
    return nullptr;
}

int BackendFixture::logCount(const QString& message) const {
    int n = 0;
    for (const LogEntry& e : m_sink->logs) {
        n += e.message == message ? 1 : 0;
    }
    return n;
}
