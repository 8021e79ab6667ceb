/*
 * Checks the stored staff and shop data: what is written comes back per shop while its time stamp
 * is fresh, and nothing comes back otherwise. An entry is a pair of preferences, the JSON and the
 * time of writing, under keys made from the shop id. Tests overwrite either half through prefs()
 * to get old, future or broken entries, and look at the captured logs to tell a silent miss from a
 * reported one.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "core/storage/calendar_bootstrap_cache.h"
#include "models/shop/shop_model.h"
#include "models/staff/staff_model.h"
#include "support/captured_reports.h"
#include "support/coro_wait.h"
#include "support/prefs_fixture.h"

namespace {

class CalendarCache : public PrefsFixture {
protected:
    // Replaces only the time half of an entry. A negative age puts the stamp in the future.
    void stampStaff(const QString& shop, qint64 ageMs) {
        prefs()->setString(CalendarBootstrapCache::staffTimeKey(shop),
                           QString::number(QDateTime::currentMSecsSinceEpoch() - ageMs));
    }
    static StaffModel staff(const char* id) {
        return StaffModel::fromJson({{QStringLiteral("id"), QString::fromLatin1(id)},
                                     {QStringLiteral("firstName"), QStringLiteral("Mia")}});
    }

    // Has to stay declared before m_reports, whose initializer takes the address of this object's
    // sink.
    CapturedReports m_captured;
    MemoryReportSink* m_reports = &m_captured.sink();
};

TEST_F(CalendarCache, StaffRoundTripPerShopWithinTheHour) {
    runTask(CalendarBootstrapCache::writeStaffs(QStringLiteral("s1"), {staff("a"), staff("b")}));
    // Written before s1 is read back, so a key shared between shops would show up as the wrong
    // list.
    runTask(CalendarBootstrapCache::writeStaffs(QStringLiteral("s2"), {staff("c")}));
    const auto s1 = CalendarBootstrapCache::readStaffsIfFresh(QStringLiteral("s1"));
    ASSERT_TRUE(s1.has_value());
    ASSERT_EQ(s1->size(), 2);
    EXPECT_EQ(s1->at(1).id, QStringLiteral("b"));
    EXPECT_EQ(CalendarBootstrapCache::readStaffsIfFresh(QStringLiteral("s2"))->size(), 1);

    // Empty shop ids neither read nor write.
    runTask(CalendarBootstrapCache::writeStaffs(QString(), {staff("x")}));
    EXPECT_FALSE(CalendarBootstrapCache::readStaffsIfFresh(QString()).has_value());
    EXPECT_FALSE(prefs()->getString(CalendarBootstrapCache::staffJsonKey(QString())).has_value());
}

TEST_F(CalendarCache, FreshnessEdge) {
    runTask(CalendarBootstrapCache::writeStaffs(QStringLiteral("s1"), {staff("a")}));
    // Stopping 50 ms short of the limit leaves room for the time between stamp and read. One past
    // the limit needs no such room, since the age only grows.
    stampStaff(QStringLiteral("s1"), CalendarBootstrapCache::kFreshForMs - 50);
    EXPECT_TRUE(CalendarBootstrapCache::readStaffsIfFresh(QStringLiteral("s1")).has_value());
    stampStaff(QStringLiteral("s1"), CalendarBootstrapCache::kFreshForMs + 1);
    EXPECT_FALSE(CalendarBootstrapCache::readStaffsIfFresh(QStringLiteral("s1")).has_value());
    stampStaff(QStringLiteral("s1"), -60'000);  // a stamp in the future counts as fresh
    EXPECT_TRUE(CalendarBootstrapCache::readStaffsIfFresh(QStringLiteral("s1")).has_value());
    // A stamp that is not a number counts as not fresh, and like an old one it passes without a
    // warning.
    prefs()->setString(CalendarBootstrapCache::staffTimeKey(QStringLiteral("s1")),
                       QStringLiteral("soon"));
    EXPECT_FALSE(CalendarBootstrapCache::readStaffsIfFresh(QStringLiteral("s1")).has_value());
    EXPECT_TRUE(m_reports->logs.isEmpty());
}

TEST_F(CalendarCache, UndecodableEntryIsBlankedWithOneWarning) {
    // With a new stamp the miss below can only come from the text, an object where a list of staff
    // belongs.
    stampStaff(QStringLiteral("s1"), 0);
    prefs()->setString(CalendarBootstrapCache::staffJsonKey(QStringLiteral("s1")),
                       QStringLiteral("{\"a\":1}"));
    EXPECT_FALSE(CalendarBootstrapCache::readStaffsIfFresh(QStringLiteral("s1")).has_value());
    ASSERT_EQ(m_reports->logs.size(), 1);
    EXPECT_EQ(m_reports->logs[0].message, QStringLiteral("staff cache decode failed"));
    EXPECT_EQ(m_reports->logs[0].attribute(QStringLiteral("shopId")), QStringLiteral("s1"));
    // Blanked means present but empty, not removed. The next read is then a quiet miss, so a
    // broken entry warns once and not on each read.
    EXPECT_EQ(prefs()->getString(CalendarBootstrapCache::staffJsonKey(QStringLiteral("s1"))),
              QString());
    EXPECT_FALSE(CalendarBootstrapCache::readStaffsIfFresh(QStringLiteral("s1")).has_value());
    EXPECT_EQ(m_reports->logs.size(), 1);

    // The shop entry is broken the other way round, with an array where an object belongs. The
    // staff warning is still in the log, so the check looks at the last one.
    prefs()->setString(CalendarBootstrapCache::shopTimeKey(QStringLiteral("s1")),
                       QString::number(QDateTime::currentMSecsSinceEpoch()));
    prefs()->setString(CalendarBootstrapCache::shopJsonKey(QStringLiteral("s1")),
                       QStringLiteral("[1]"));
    EXPECT_FALSE(CalendarBootstrapCache::readShopIfFresh(QStringLiteral("s1")).has_value());
    EXPECT_EQ(m_reports->logs.last().message, QStringLiteral("shop cache decode failed"));
}

TEST_F(CalendarCache, ShopRoundTrip) {
    const ShopModel shop =
        ShopModel::fromJson({{QStringLiteral("id"), QStringLiteral("s1")},
                             {QStringLiteral("phoneCode"), QStringLiteral("+61")}});
    runTask(CalendarBootstrapCache::writeShop(QStringLiteral("s1"), shop));
    const auto read = CalendarBootstrapCache::readShopIfFresh(QStringLiteral("s1"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->id, QStringLiteral("s1"));
    EXPECT_EQ(read->phoneCode, QStringLiteral("+61"));
}

}  // namespace
