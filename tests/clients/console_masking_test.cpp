/*
 * Sends passcodes and one-time codes through four clients and checks that the console request log
 * never shows them. A message handler collects each line, and the requests recorded by the server
 * show that the real values were still sent.
 */
#include <gtest/gtest.h>

#include "clients_fixture.h"
#include "constants/config.h"
#include "core/api/auth/auth_api_client.h"
#include "core/api/permission/permission_client.h"
#include "core/api/review/review_api_client.h"
#include "core/api/user/user_api_client.h"
#include "routes/verification_codes.h"

namespace {

// Static, so the handler can reach it without an object; it is emptied before each test.
QStringList& lines() {
    static QStringList all;
    return all;
}

void capture(QtMsgType, const QMessageLogContext&, const QString& line) {
    lines().append(line);
}

class ConsoleMasking : public ClientsFixture {
protected:
    void SetUp() override {
        ClientsFixture::SetUp();
        lines().clear();
        qInstallMessageHandler(capture);
    }
};

// Passcodes and one-time codes travel where the services expect them (query or body) and
// never appear in the console request log.
TEST_F(ConsoleMasking, PasscodesAndCodesAreMaskedInTheRequestLog) {
    const PermissionClient permissions = client<PermissionClient>(&Config::permissionServiceUrl);
    const ReviewApiClient tenant = client<ReviewApiClient>(&Config::reviewServiceUrl);
    const AuthApiClient auth = client<AuthApiClient>(&Config::baseAuthUrl);
    const UserApiClient users = client<UserApiClient>(&Config::userServiceUrl);

    runTask(permissions.verifyPasscode(QStringLiteral("8642"), QStringLiteral("createBooking")));
    runTask(tenant.checkPasscode(QStringLiteral("7531")));
    // The server received the real passcode, so masking must touch the printed line only and not
    // the request.
    EXPECT_TRUE(lastRequest().query.toString().contains(QStringLiteral("passcode=7531")));
    PermissionUserInfo info;
    info.providerId = QStringLiteral("staff-4");
    info.passcode = QStringLiteral("9753");
    runTask(permissions.saveStaffPermission(info));
    runTask(users.getOtp(QStringLiteral("15551112222")));
    // This code is made by the server, so it has to be read from the store before it can be sent
    // and searched for.
    const QString code = route_support::liveCode(m_server->store(), QStringLiteral("15551112222"));
    // Only the printed request matters here, so a refusal is ignored.
    sendOnly(auth.confirmOpt(ConfirmOTP{code, QStringLiteral("15551112222")}));
    EXPECT_TRUE(lastRequest().body.contains(code.toUtf8()));
    sendOnly(auth.sendCodeVerify(
        QJsonObject{{QStringLiteral("username"), QStringLiteral("staff@plumeo.test")},
                    {QStringLiteral("code"), QStringLiteral("864213")}}));

    // The request log printed the guarded requests, with their values masked.
    EXPECT_TRUE(std::any_of(lines().begin(), lines().end(), [](const QString& line) {
        return line.contains(QStringLiteral("/api/v3/tenant/permissions/check?passcode="));
    }));
    for (const QString& line : lines()) {
        // Every secret is searched for in every line, so one printed by a later call is found too.
        for (const QString& secret : {QStringLiteral("8642"), QStringLiteral("7531"),
                                      QStringLiteral("9753"), code, QStringLiteral("864213")}) {
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        }
    }
}

}  // namespace
