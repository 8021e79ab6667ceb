#include "clients_fixture.h"

#include <gtest/gtest.h>
#include <QJsonDocument>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "screens/services/api/auth/auth_api_client.h"
#include "screens/services/dio/dio_client.h"
#include "screens/services/local_storage/preference_keys.h"
#include "screens/services/logging/crash_reporting.h"
#include "support/local_server_fixture.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

void ClientsFixture::SetUp() {
    PrefsFixture::SetUp();
    qInstallMessageHandler(quiet);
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
    auto sink = std::make_unique<MemoryReportSink>();
    m_sink = sink.get();
    CrashReporting::start(CrashReporting::Options{}, std::move(sink));
}

void ClientsFixture::TearDown() {
    DioClient::setup().cancelAll();
    CrashReporting::stop();
    qInstallMessageHandler(nullptr);
    m_server.reset();
    Config::install(AppSettings{});
    PrefsFixture::TearDown();
}

DioClient& ClientsFixture::dio() const {
    return DioClient::setup();
}

void ClientsFixture::signIn(const QString& username, const QString& password) {
    const AuthApiClient auth = client<AuthApiClient>(&Config::baseAuthUrl);
    const auto answer = runTask(auth.login(QJsonObject{{QStringLiteral("username"), username},
                                                       {QStringLiteral("password"), password}}));
    ASSERT_TRUE(answer.data && answer.data->accessToken);
    prefs()->setString(PrefKeys::accessToken, *answer.data->accessToken);
    prefs()->setString(PrefKeys::refreshToken, answer.data->refreshToken.value_or(QString()));
}

QString ClientsFixture::rawQuery(const LocalRequest& r) {
    return r.query.query(QUrl::FullyEncoded);
}

QJsonValue ClientsFixture::bodyJson(const LocalRequest& r) {
    if (r.body.isEmpty()) {
        return QJsonValue(QJsonValue::Undefined);
    }
    const QJsonDocument doc = QJsonDocument::fromJson(r.body);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

int ClientsFixture::logCount(const QString& message) const {
    int n = 0;
    for (const LogEntry& e : m_sink->logs) {
        n += e.message == message ? 1 : 0;
    }
    return n;
}

void expectWireForms(ClientsFixture*, const QList<WireCase>& cases,
                     const std::function<const LocalRequest&()>& last) {
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        const LocalRequest& r = last();
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.query.query(QUrl::FullyEncoded), c.query);
        if (c.body.isUndefined()) {
            EXPECT_TRUE(r.body.isEmpty()) << r.body.constData();
        } else {
            const QJsonDocument doc = QJsonDocument::fromJson(r.body);
            const QJsonValue got =
                doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
            EXPECT_EQ(got, c.body) << r.body.constData();
        }
    }
}
