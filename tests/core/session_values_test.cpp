/*
 * Checks the session values that the rest of the program reads from DataConstants: their defaults,
 * their fallbacks and their reset. Some come from stored preferences and others from static
 * fields, which outlive a single test. The fixed lists are checked at the end.
 */
#include <gtest/gtest.h>

#include "constants/data_constants.h"
#include "core/storage/preference_keys.h"
#include "support/prefs_fixture.h"
#include "utils/dialog_utils.h"

namespace {

using SessionValues = PrefsFixture;

TEST_F(SessionValues, DefaultsOfAnOwnersSession) {
    EXPECT_EQ(DataConstants::staffId(), QStringLiteral("Admin"));
    EXPECT_EQ(DataConstants::loginUserId(), QStringLiteral("Admin"));
    EXPECT_FALSE(DataConstants::isReadOnly());
    EXPECT_EQ(DataConstants::role, QStringLiteral("Admin"));
    EXPECT_EQ(DataConstants::shopPhoneCode(), QStringLiteral("1"));
    EXPECT_FALSE(DataConstants::isAustraliaPhoneCode());

    // The login user id has a chain of fallbacks: its own stored value, then the staff id, then
    // "Admin". Writing the two keys one after the other shows each step.
    prefs()->setString(PrefKeys::staffId, QStringLiteral("staff-9"));
    EXPECT_EQ(DataConstants::loginUserId(), QStringLiteral("staff-9"));
    prefs()->setString(PrefKeys::loginUserId, QStringLiteral("user-3"));
    EXPECT_EQ(DataConstants::loginUserId(), QStringLiteral("user-3"));
}

// A leading plus is removed, so "+61" and "61" give the same code. An empty code falls back to
// "1".
TEST_F(SessionValues, PhoneCodeIsReadWithoutItsPlus) {
    const std::pair<const char*, const char*> cases[] = {
        {"61", "61"}, {"+61", "61"}, {"+1", "1"}, {"", "1"}, {"44", "44"}};
    for (const auto& [stored, expected] : cases) {
        DataConstants::shopData.phoneCode = QString::fromLatin1(stored);
        EXPECT_EQ(DataConstants::shopPhoneCode(), QString::fromLatin1(expected)) << stored;
    }
    DataConstants::shopData.phoneCode = QStringLiteral("+61");
    EXPECT_TRUE(DataConstants::isAustraliaPhoneCode());
}

// Every field is first given a value that differs from its default, so a field that the reset
// skipped would show up.
TEST_F(SessionValues, ClearResetsEverySessionValue) {
    shopTimezoneName = QStringLiteral("America/Chicago");
    DataConstants::role = QStringLiteral("Staff");
    DataConstants::customers.append(CustomerModel{QStringLiteral("c1")});
    DataConstants::shopData.phoneCode = QStringLiteral("61");
    DataConstants::clear();
    EXPECT_TRUE(shopTimezoneName.isEmpty());
    EXPECT_EQ(DataConstants::role, QStringLiteral("Admin"));
    EXPECT_TRUE(DataConstants::customers.isEmpty());
    // Comparing with a default model covers the whole shop record, not just the phone code changed
    // above.
    EXPECT_EQ(DataConstants::shopData, ShopModel{});
}

TEST(FixedLists, ZonesMonthsAndIndustries) {
    const auto& zones = DataConstants::timezonesData();
    ASSERT_EQ(zones.size(), 43);
    EXPECT_EQ(zones.first().value(QStringLiteral("id")), QStringLiteral("Pacific/Midway"));
    // Rows whose name and offset field differ are kept as they are.
    EXPECT_EQ(zones[6].value(QStringLiteral("name")), QStringLiteral("(GMT-05:00) US/Central"));
    EXPECT_EQ(zones[6].value(QStringLiteral("offset")), QStringLiteral("-06:00"));
    EXPECT_EQ(zones[8].value(QStringLiteral("offset")), QStringLiteral("-05:00"));
    EXPECT_EQ(zones[11].value(QStringLiteral("name")),
              QStringLiteral("(GMT-03:00) America/Argentina/Buenos_Aires"));
    EXPECT_EQ(zones.last().value(QStringLiteral("offset")), QStringLiteral("+13:00"));
    EXPECT_EQ(months().size(), 12);
    // September is found under 9, so the months are numbered from one.
    EXPECT_EQ(months().value(9), QStringLiteral("September"));
    EXPECT_EQ(industries().size(), 9);
    EXPECT_EQ(industries().last(), QStringLiteral("Other"));
}

}  // namespace
