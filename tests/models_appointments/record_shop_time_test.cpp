/*
 * Checks that unusable zone names resolve to UTC while a real one is kept, and that offsets in
 * seconds print as signed hours and minutes. The zone cases set the global shopTimezoneName before
 * each lookup and clear it afterwards.
 */
#include <gtest/gtest.h>

#include "constants/data_constants.h"
#include "models/base/record_shop_time.h"

namespace {

// Records read shop time through the shared helpers, with their rule for zone names.
TEST(RecordShopTime, ZoneNamesFollowTheSharedRule) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"", "UTC"},
        {"../../etc/passwd", "UTC"},
        {"Not/AZone", "UTC"},
        {"Asia/Kathmandu", "Asia/Kathmandu"},
    };
    for (const auto& [name, expected] : cases) {
        shopTimezoneName = QString::fromLatin1(name);
        EXPECT_EQ(record_time::shopZone().id(), expected) << name;
    }
    shopTimezoneName.clear();
    // 18000 + 2700 = 20700 seconds gives +05:45; the sign covers hours and minutes together.
    EXPECT_EQ(record_time::offsetText(5 * 3600 + 45 * 60), QStringLiteral("+05:45"));
    EXPECT_EQ(record_time::offsetText(-(3 * 3600 + 30 * 60)), QStringLiteral("-03:30"));
}

}  // namespace
