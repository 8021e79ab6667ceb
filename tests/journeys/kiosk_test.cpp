#include <gtest/gtest.h>

#include <QTimeZone>

#include "journey_app.h"
#include "routes/app_navigator.h"
#include "screens/checkin/checkin_success_model.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"

namespace {

// Evelyn Miller (512 555 2005) has an unconfirmed Gel Manicure with Mia today.
const QString kPhoneDigits = QStringLiteral("5125552005");
const QString kCustomer = QStringLiteral("Evelyn Miller");

class Kiosk : public JourneyApp {
protected:
    void SetUp() override {
        JourneyApp::SetUp();
        // The kiosk's clock shows 07:00 of the journey's day in the shop, before its hours:
        // the owner's calendar then opens on the working hours, where the booking is.
        const QDate day = m_day;
        AppClock::setSource(
            [day] { return QDateTime(day, QTime(7, 0), QTimeZone("America/Chicago")); });
        // The success page returns to the phone screen sooner than at the shop.
        CheckinSuccessModel::setReturnDelayMs(300);
    }
    void TearDown() override {
        CheckinSuccessModel::setReturnDelayMs(-1);
        JourneyApp::TearDown();
    }

    QQuickItem* customerCard() const {
        for (QQuickItem* card : cardItems()) {
            if (card->property("customerText").toString().contains(kCustomer)) {
                return card;
            }
        }
        return nullptr;
    }
};

// A customer checks in at the kiosk by phone; the owner's desk then shows the booking as
// checked in on its calendar.
TEST_F(Kiosk, ACustomerChecksInByPhoneAndTheOwnersCalendarShowsIt) {
    start(kTablet);
    ASSERT_TRUE(waitRoute(QStringLiteral("/login")));
    ASSERT_TRUE(tapName(QStringLiteral("loginByTab1")));
    type(waitItem(QStringLiteral("userNameField")), QStringLiteral("owner@plumeo.test"));
    type(waitItem(QStringLiteral("passwordField")), QStringLiteral("demo-owner"));
    ASSERT_TRUE(tapName(QStringLiteral("checkinModeBox")));
    ASSERT_TRUE(tapName(QStringLiteral("loginButton")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/fillPhone"), 10000));
    ASSERT_NE(waitItem(QStringLiteral("qrImage"), 8000), nullptr);

    for (const QChar d : kPhoneDigits) {
        ASSERT_TRUE(tapName(QStringLiteral("kioskKey_") + d)) << d.toLatin1();
    }
    ASSERT_NE(waitShown(QStringLiteral("(512) 555-2005")), nullptr);
    finalShot(QStringLiteral("kiosk_phone_tablet"));
    ASSERT_TRUE(tapName(QStringLiteral("kioskKey_next")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/checkinSuccess"), 8000));
    finalShot(QStringLiteral("kiosk_checked_in_tablet"));
    // The kiosk starts again for the next customer.
    ASSERT_TRUE(waitRoute(QStringLiteral("/fillPhone"), 8000));

    // The front desk: the kiosk signs out and the owner signs in to the calendar.
    ASSERT_TRUE(tapName(QStringLiteral("kioskBack")));
    ASSERT_TRUE(waitRoute(QStringLiteral("/login"), 8000));
    QQuickItem* mode = waitItem(QStringLiteral("checkinModeBox"));
    ASSERT_NE(mode, nullptr);
    if (mode->property("on").toBool()) {
        ASSERT_TRUE(tapName(QStringLiteral("checkinModeBox")));
    }
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
    ASSERT_TRUE(waitUntil([&] { return customerCard() != nullptr; }, 10000))
        << cards().join(QStringLiteral(", ")).toStdString();
    // Checked in on the booking she had: no second booking of hers stands on the day.
    EXPECT_EQ(cards().filter(kCustomer).size(), 1)
        << cards().join(QStringLiteral(", ")).toStdString();
    finalShot(QStringLiteral("kiosk_desk_calendar_tablet"));

    // The desk colours cards by customer: the booking's own page shows its status.
    ASSERT_TRUE(tapCard(kCustomer));
    QQuickItem* status = waitItem(QStringLiteral("detailStatusLabel"), 8000);
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(waitUntil([&] { return status->property("text") == QStringLiteral("Check-in"); }))
        << status->property("text").toString().toStdString();
    finalShot(QStringLiteral("kiosk_desk_detail_tablet"));
}

}  // namespace
