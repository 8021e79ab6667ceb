#include "rest_fixture.h"

#include <QJsonObject>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "screens/services/dio/dio_client.h"
#include "screens/services/logging/crash_reporting.h"
#include "support/local_server_fixture.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

void RestFixture::SetUp() {
    PrefsFixture::SetUp();
    qInstallMessageHandler(quiet);
    m_server = startLocalServer();
    for (const QByteArray method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        m_server->router().on(method, QStringLiteral("/t/{name}"), [this](const LocalRequest& r) {
            return m_replies.value(r.params.value(QStringLiteral("name")),
                                   LocalReply::failure(404, QStringLiteral("no canned reply")));
        });
    }
    Config::install(AppSettings::fromValues({{QStringLiteral("prod/platform"), m_server->baseUrl()},
                                             {QStringLiteral("prod/auth"), m_server->baseUrl()}}));
    auto sink = std::make_unique<MemoryReportSink>();
    m_sink = sink.get();
    CrashReporting::start(CrashReporting::Options{}, std::move(sink));
}

void RestFixture::TearDown() {
    DioClient::setup().cancelAll();
    CrashReporting::stop();
    qInstallMessageHandler(nullptr);
    m_server.reset();
    Config::install(AppSettings{});
    PrefsFixture::TearDown();
}

TestRestClient RestFixture::client() const {
    return TestRestClient(DioClient::setup(), m_server->baseUrl());
}

const LogEntry* RestFixture::findLog(const QString& message) const {
    for (const LogEntry& e : m_sink->logs) {
        if (e.message == message) {
            return &e;
        }
    }
    return nullptr;
}

bool RestFixture::hasLog(const QString& message) const {
    return findLog(message) != nullptr;
}
