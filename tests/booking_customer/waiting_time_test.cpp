/*
 * Checks when the waiting-time header shows and with what text, and that saving a custom wait
 * sends it switched on. The first test writes the global session data directly and clears it
 * itself, while the second runs on the booking fixture and reads the sent request.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "constants/data_constants.h"
#include "screens/appointment/views/waiting_time.h"
#include "support/booking_fixture.h"
#include "support/wait_until.h"

namespace {

TEST(WaitingTime, HeaderTextAndVisibility) {
    struct Case {
        std::optional<StatusConfig> config;
        QString role;
        bool shown;
        QString text;
    };
    // A switched-off setting keeps its text but is not shown, "No wait time" or no status at all
    // reads "0 min", and staff do not see the header even when it is on.
    const Case cases[] = {
        {std::nullopt, "Admin", false, "0 min"},
        {StatusConfig{QString("15 mins"), false}, "Admin", false, "15 mins"},
        {StatusConfig{QString("No wait time"), true}, "Admin", true, "0 min"},
        {StatusConfig{std::nullopt, true}, "Admin", true, "0 min"},
        {StatusConfig{QString("15 mins"), true}, "Staff", false, "15 mins"},
    };
    for (const Case& c : cases) {
        // Fresh metadata has to exist before its statusConfig is written, and it wipes what the
        // previous case left.
        DataConstants::shopData.metadata = ShopMetadataModel{};
        DataConstants::shopData.metadata->statusConfig = c.config;
        DataConstants::role = c.role;
        WaitingTimeModel model;
        EXPECT_EQ(model.shown(), c.shown) << c.text.toStdString();
        EXPECT_EQ(model.text(), c.text);
    }
    DataConstants::clear();
    EXPECT_EQ(SelectWaitingTimeController::customText(" 5 "), "5 mins");
    EXPECT_EQ(SelectWaitingTimeController::customText("abc"), "0 mins");
    EXPECT_EQ(SelectWaitingTimeController::customText(""), "0 mins");
}

class WaitingTimeSave : public BookingFixture {};

TEST_F(WaitingTimeSave, AChoiceSwitchesTheSettingOnAndMarksItsRow) {
    SelectWaitingTimeController controller;
    int closes = 0;
    // Connected before the save, so the close request cannot be missed.
    QObject::connect(&controller, &SelectWaitingTimeController::closeRequested, [&] { ++closes; });
    controller.saveCustom("5");
    ASSERT_TRUE(waitUntil([&] { return closes == 1; }));
    const QJsonObject body = QJsonDocument::fromJson(requestsTo("PUT", "/").last().body).object();
    const QJsonObject config = body.value("metadata").toObject().value("statusConfig").toObject();
    EXPECT_EQ(config.value("status").toString(), "5 mins");
    EXPECT_TRUE(config.value("isEnabled").toBool());
    EXPECT_EQ(controller.selected(), "5 mins");
    EXPECT_TRUE(m_host->succeeded.contains(SelectWaitingTimeController::kUpdated));
}

}  // namespace
