#include "platform_fixture.h"

#include <QUrlQuery>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "screens/services/di/get_it.h"
#include "screens/services/dio/dio_client.h"
#include "screens/services/logging/crash_reporting.h"
#include "support/local_server_fixture.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

void PlatformFixture::SetUp() {
    PrefsFixture::SetUp();
    qInstallMessageHandler(quiet);
    m_server = startLocalServer();
    Config::install(
        AppSettings::fromValues({{QStringLiteral("prod/platform"), m_server->baseUrl()}}));
    auto sink = std::make_unique<MemoryReportSink>();
    m_sink = sink.get();
    CrashReporting::start(CrashReporting::Options{}, std::move(sink));
}

void PlatformFixture::TearDown() {
    DioClient::setup().cancelAll();
    CrashReporting::stop();
    qInstallMessageHandler(nullptr);
    m_server.reset();
    Config::install(AppSettings{});
    PrefsFixture::TearDown();
}

std::unique_ptr<PlatformPlumeoAIClient> PlatformFixture::platform() const {
    return getIt().get<PlatformPlumeoAIClient>();
}

std::unique_ptr<MessageApiClient> PlatformFixture::messages() const {
    return getIt().get<MessageApiClient>();
}

QString PlatformFixture::rawQuery(const LocalRequest& r) {
    return r.query.query(QUrl::FullyEncoded);
}

bool PlatformFixture::hasLog(const QString& message) const {
    for (const LogEntry& e : m_sink->logs) {
        if (e.message == message) {
            return true;
        }
    }
    return false;
}

void PlatformFixture::answerOnce(const QString& pathPrefix, const QByteArray& body) {
    m_server->failures().add({.pathPrefix = pathPrefix, .status = 200, .body = body});
}
