#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTimeZone>

#include "core/storage/preference_keys.h"
#include "routes/app_navigator.h"
#include "screens/checkin/checkin_success_model.h"
#include "support/signed_in_app.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"

namespace {

class KioskSignIn : public SignedInApp {
protected:
    void TearDown() override {
        CheckinSuccessModel::setReturnDelayMs(-1);
        AppClock::setSource({});
        SignedInApp::TearDown();
    }
};

// Staff sign in on a tablet with "Check in mode" ticked: the kiosk opens, a customer with a
// booking today checks in with the keypad, and the back arrow signs out again.
TEST_F(KioskSignIn, CheckInModeOpensTheKioskWhereABookedCustomerChecksIn) {
    CheckinSuccessModel::setReturnDelayMs(200);
    // Noon of the demo shop's day.
    const QTimeZone chicago("America/Chicago");
    const QDate shopToday = QDateTime::currentDateTimeUtc().toTimeZone(chicago).date();
    AppClock::setSource(
        [shopToday, chicago] { return QDateTime(shopToday, QTime(12, 0), chicago); });
    start(kTablet);
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/login"));
    tap(waitItem(QStringLiteral("loginByTab1")));
    type(waitItem(QStringLiteral("userNameField")), QStringLiteral("owner@plumeo.test"));
    type(waitItem(QStringLiteral("passwordField")), QStringLiteral("demo-owner"));
    tap(waitItem(QStringLiteral("checkinModeBox")));
    tap(waitItem(QStringLiteral("loginButton")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/fillPhone"), 8000));
    EXPECT_EQ(prefs()->getString(PrefKeys::mode), QStringLiteral("checkin"));
    ASSERT_TRUE(waitItem(QStringLiteral("qrImage"), 8000));
    for (const QChar d : QStringLiteral("5125552005")) {
        tap(waitItem(QStringLiteral("kioskKey_") + d));
    }
    tap(waitItem(QStringLiteral("kioskKey_next")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/checkinSuccess"), 8000));
    ASSERT_TRUE(waitRoute(QStringLiteral("/fillPhone"), 8000));
    tap(waitItem(QStringLiteral("kioskBack")));
    EXPECT_TRUE(waitRoute(QStringLiteral("/login"), 8000));
}

}  // namespace
