/*
 * Checks the business hours in three layers: the rules for picking and showing a time zone, the
 * cubit that holds the week and the chosen zone, and the page on top of it. The cubit takes its
 * zone list from the preferences when one is stored there and otherwise requests it, so tests that
 * want a fixed list store it before they build a cubit. Edits are compared with the stored shop
 * values, and undoing one clears the change flag. A save sends week and zone in one PUT and then
 * updates the session, whereas the create-shop flow writes a draft without any PUT. The clock is
 * pinned in the fixture because zone offsets depend on the day.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStyleHints>
#include <QTimeZone>

#include "constants/data_constants.h"
#include "core/platform/sync_timezone_isolate.h"
#include "core/storage/preference_keys.h"
#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "screens/settings/business_hours/booking_hour_cubit.h"
#include "screens/settings/business_hours/timezone_offsets.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"

namespace {

// The name has the form the page shows, for example "(GMT-06:00) America/Chicago", so searches and
// expected texts can rely on it.
TimezoneDTO zone(const char* id, const char* offset) {
    return TimezoneDTO{QString::fromLatin1(id),
                       QStringLiteral("(GMT%1) %2").arg(QLatin1String(offset), QLatin1String(id)),
                       QString::fromLatin1(offset)};
}

// The order matters, because tests pick by index: 0 is the fallback when nothing matches, 1 is the
// shop's own zone and 2 has the device's offset.
const QList<TimezoneDTO>& zones() {
    static const QList<TimezoneDTO> list = {zone("US/Pacific", "-08:00"),
                                            zone("America/Chicago", "-06:00"),
                                            zone("Asia/Kolkata", "+05:30")};
    return list;
}

// The shop's zone (America/Chicago) comes from the stand-in; the device runs at +05:30
// (see device_zone.cpp).
class BookingHourTest : public SettingsPageFixture {
protected:
    // A winter day: the zones' offsets below are their standard ones.
    void SetUp() override {
        SettingsPageFixture::SetUp();
        AppClock::setSource([] { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); });
    }
    // The clock source is static, so the pinned day would otherwise carry over into later tests.
    void TearDown() override {
        AppClock::setSource({});
        SettingsPageFixture::TearDown();
    }
    // Writes the list in the form the cubit reads back, one compact JSON text per zone. It has to
    // run before the cubit is built.
    void storeZones(const QList<TimezoneDTO>& list) {
        QStringList texts;
        for (const auto& z : list) {
            texts << QString::fromUtf8(QJsonDocument(z.toJson()).toJson(QJsonDocument::Compact));
        }
        prefs()->setStringList(PrefKeys::timezoneData, texts);
    }
    // A count of 0 shows that the list came from the preferences.
    int zoneRequests() const {
        return requestsTo("GET", QStringLiteral("/scheduling/v3/scheduling/timezones")).size();
    }
    QList<LocalRequest> shopPuts() const {
        return requestsTo("PUT", QStringLiteral("/v3/tenant/shops/"));
    }
};

TEST(BookingHourRules, Preselection) {
    struct Case {
        const char* shopZone;
        const char* device;
        std::optional<QString> expected;
    } cases[] = {
        {"America/Chicago", "+05:30", "America/Chicago"},  // exact id
        {"america/chicago", "+05:30", std::nullopt},       // ids compare exactly
        {"Europe/Paris", "+05:30", std::nullopt},          // unknown zone: none
        {"", "+05:30", "Asia/Kolkata"},                    // no zone: the device's offset
        {"ETC/Utc", "-06:00", "America/Chicago"},          // "etc/utc" in any case
        {"", "+09:00", "US/Pacific"},                      // no offset match: the first
    };
    for (const Case& c : cases) {
        const auto picked = BookingHourCubit::preselect(zones(), QString::fromLatin1(c.shopZone),
                                                        QString::fromLatin1(c.device));
        // Two optionals are compared, so a case that expects no zone fails if any zone is picked.
        EXPECT_EQ(picked ? picked->id : std::nullopt, c.expected) << c.shopZone << c.device;
    }
    // With an empty list there is not even a first zone to fall back on.
    EXPECT_FALSE(BookingHourCubit::preselect({}, QString(), QStringLiteral("+05:30")));

    // Hours that are not set read as midnight. Further down startMinute stays unset and counts as
    // 0, so a start hour of 9 gives "09:00 AM".
    WorkingHoursModel bare;
    EXPECT_EQ(BookingHourCubit::timesText(bare), "12:00 AM -> 12:00 AM");
    bare.startHour = 9;
    bare.endHour = 17;
    bare.endMinute = 30;
    EXPECT_EQ(BookingHourCubit::timesText(bare), "09:00 AM -> 05:30 PM");
}

// Every zone shows its offset as it stands on the shown day, summer or winter alike.
TEST(BookingHourRules, OffsetsAreTakenAtTheShownInstant) {
    // Two fixed instants, one on each side of the yearly clock change. Sydney moves the opposite
    // way to the American zones, Arizona and the two Asian zones do not move, and an unknown id
    // gives an empty text.
    const QDateTime december(QDate(2026, 12, 15), QTime(12, 0), QTimeZone::utc());
    const QDateTime july(QDate(2026, 7, 15), QTime(12, 0), QTimeZone::utc());
    struct Case {
        const char* id;
        const char* winter;
        const char* summer;
    } cases[] = {
        {"US/Pacific", "-08:00", "-07:00"},     {"US/Mountain", "-07:00", "-06:00"},
        {"US/Arizona", "-07:00", "-07:00"},     {"America/Chicago", "-06:00", "-05:00"},
        {"Asia/Kolkata", "+05:30", "+05:30"},   {"Australia/Sydney", "+11:00", "+10:00"},
        {"Asia/Kathmandu", "+05:45", "+05:45"}, {"No/Such_Zone", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timezone_offsets::offsetAt(QString::fromLatin1(c.id), december), c.winter)
            << c.id;
        EXPECT_EQ(timezone_offsets::offsetAt(QString::fromLatin1(c.id), july), c.summer) << c.id;
    }
    // An unknown zone keeps the offset it came with.
    const QList<TimezoneDTO> shown = timezone_offsets::atInstant(
        {zone("US/Pacific", "-07:00"), zone("No/Such_Zone", "+01:00")}, december);
    // The zone came with its summer offset of -07:00 and is corrected to the December one.
    EXPECT_EQ(shown[0].offset, "-08:00");
    EXPECT_EQ(shown[1].offset, "+01:00");
    // The shown text follows the corrected offset, although the zone was built with a name that
    // says -07:00.
    EXPECT_EQ(BookingHourCubit::zoneText(shown[0]), "(GMT-08:00) US/Pacific");
}

// A shop whose zone is not in the list (the built-in list has US/Central, not
// America/Chicago) shows its own zone, chosen, and saves its hours with it.
TEST_F(BookingHourTest, AShopZoneTheListLacksIsShownAndSaved) {
    // Puts the built-in list in place before the page and its cubit are created.
    runTask(SyncTimezoneIsolate::setTimezones());
    load(QSize(390, 844));
    ASSERT_EQ(DataConstants::shopData.timezone, "America/Chicago");
    open(QStringLiteral("/businessHours"));
    auto* cubit = holder<BookingHourCubit>();
    ASSERT_NE(cubit, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !cubit->state().timezones.isEmpty(); }));
    // Row 7 is the last day, so once it is there the week has been built.
    ASSERT_TRUE(waitUntil([&] { return item("bookingHourRow7") != nullptr; }));
    EXPECT_EQ(item("timezoneText")->property("text"), "(GMT-06:00) America/Chicago");
    // The added zone comes first in the list and is already selected.
    EXPECT_EQ(cubit->shownZones()[0].toMap().value("id"), "America/Chicago");
    EXPECT_TRUE(cubit->shownZones()[0].toMap().value("selected").toBool());
    // Adding the missing zone does not count as an edit, so there is nothing to save yet.
    EXPECT_FALSE(cubit->haveChange());

    // The seven rows share the switch's object name, so it is searched for inside its own row.
    clickItem(findItem(item("bookingHourRow2"), "bookingHourSwitch"));
    ASSERT_TRUE(waitUntil([&] { return cubit->haveChange(); }));
    // Two clicks within this interval could be taken for one double click, so the test lets it
    // pass before clicking again.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(click("businessHoursAction"));
    ASSERT_TRUE(waitUntil([&] { return shopPuts().size() == 1; }));
    EXPECT_FALSE(cubit->timezoneIsEmpty());
    const QJsonObject body = QJsonDocument::fromJson(shopPuts()[0].body).object();
    EXPECT_EQ(body.value("timezone"), "America/Chicago");
    EXPECT_EQ(body.value("timeOffset"), "-06:00");
    // The request is logged before its answer has been handled. The change flag falls back once
    // the save is complete, and then the stored shop can be read.
    ASSERT_TRUE(waitUntil([&] { return !cubit->haveChange(); }));
    EXPECT_EQ(serverShop().value("timezone"), "America/Chicago");
}

TEST_F(BookingHourTest, ChangesAndTheirUndoAndUnknownDays) {
    storeZones(zones());
    BookingHourCubit cubit;
    // The list was stored beforehand, so building the cubit asked the server for nothing.
    EXPECT_EQ(zoneRequests(), 0);
    ASSERT_EQ(cubit.state().bookingHours.size(), 7);
    EXPECT_EQ(cubit.timezoneText(), "(GMT-06:00) America/Chicago");
    EXPECT_FALSE(cubit.haveChange());

    // Days are numbered from 1 while rows are indexed from 0, so day 1 is rows()[0].
    cubit.setDayOpen(1, false);
    EXPECT_TRUE(cubit.haveChange());
    EXPECT_FALSE(cubit.rows()[0].toMap().value("open").toBool());
    cubit.setDayOpen(1, true);
    EXPECT_FALSE(cubit.haveChange());  // back to the stored values once the flag reads false

    cubit.onChangeBookingHours(2, QTime(8, 0), QTime(7, 0));  // an end before the start
    EXPECT_TRUE(cubit.haveChange());
    EXPECT_EQ(cubit.rows()[1].toMap().value("times"), "08:00 AM -> 07:00 AM");
    // 09:00 to 19:00 are the shop's stored hours for this day, so putting them back clears the
    // change.
    cubit.onChangeBookingHours(2, QTime(9, 0), QTime(19, 0));
    EXPECT_FALSE(cubit.haveChange());

    // Days run from 1 to 7. A day of 9, no day and a day of 0 must all leave the week as it is.
    const auto before = cubit.state().bookingHours;
    cubit.onChangeBookingHours(9, QTime(1, 0));
    cubit.onChangeBookingHours(std::nullopt, QTime(1, 0));
    cubit.onChangeBookingHours(0, QTime(1, 0));
    EXPECT_EQ(cubit.state().bookingHours, before);

    // Index 2 differs from the shop's zone and index 1 is that zone, so the second choice undoes
    // the first.
    cubit.onChangeTimezone(zones()[2]);
    EXPECT_TRUE(cubit.haveChange());
    cubit.onChangeTimezone(zones()[1]);
    EXPECT_FALSE(cubit.haveChange());
}

TEST_F(BookingHourTest, SearchMatchesNamesAndBlanksFindNothing) {
    storeZones(zones());
    BookingHourCubit cubit;
    // Blanks around the text are cut and case is ignored, so this finds "Kolkata".
    cubit.onSearchText(QStringLiteral("  KOLK "));
    ASSERT_EQ(cubit.shownZones().size(), 1);
    EXPECT_EQ(cubit.shownZones()[0].toMap().value("id"), "Asia/Kolkata");
    // Two names match, those with "-08:00" and "-06:00"; "+05:30" has no "-0" in it.
    cubit.onSearchText(QStringLiteral("-0"));  // the offset is part of the name
    EXPECT_EQ(cubit.shownZones().size(), 2);
    // Text of nothing but blanks is a search without results, while an empty text, as below,
    // brings the whole list back.
    cubit.onSearchText(QStringLiteral("   "));
    EXPECT_TRUE(cubit.shownZones().isEmpty());
    cubit.onSearchText(QString());
    EXPECT_EQ(cubit.shownZones().size(), 3);
    // Searching has not touched the choice: the shop's zone at index 1 is still selected.
    EXPECT_TRUE(cubit.shownZones()[1].toMap().value("selected").toBool());
}

TEST_F(BookingHourTest, ZonesLoadOnceIntoThePreferenceOrLogTheFailure) {
    {
        // The block ends this cubit's life before the next one is built, so the second can share
        // nothing with it but the stored preference.
        BookingHourCubit cubit;
        ASSERT_TRUE(waitUntil([&] { return !cubit.state().timezones.isEmpty(); }));
        EXPECT_EQ(cubit.timezoneText(), "(GMT-06:00) America/Chicago");
        EXPECT_FALSE(
            prefs()->getStringList(PrefKeys::timezoneData).value_or(QStringList{}).isEmpty());
    }
    {
        BookingHourCubit again;
        EXPECT_FALSE(again.state().timezones.isEmpty());
        // The count is still 1, which is the first cubit's request; the second found its list
        // stored.
        EXPECT_EQ(zoneRequests(), 1);
    }
    // Emptying the preference forces a new request, which the rule below then fails.
    prefs()->setStringList(PrefKeys::timezoneData, {});
    m_server->failures().add(
        {.method = "GET", .pathPrefix = QStringLiteral("/scheduling"), .status = 500});
    BookingHourCubit failed;
    // The log entry marks the moment when the failure has been handled, so the state is read after
    // it.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& e : m_sink->logs) {
            if (e.message == "timezones load failed")
                return true;
        }
        return false;
    }));
    // The shop's own zone is still shown and chosen.
    ASSERT_EQ(failed.state().timezones.size(), 1);
    EXPECT_EQ(failed.timezoneText(), "(GMT-06:00) America/Chicago");
    EXPECT_FALSE(failed.haveChange());
}

TEST_F(BookingHourTest, SaveSendsWeekAndZoneAndUpdatesTheSession) {
    storeZones(zones());
    load();
    BookingHourCubit cubit;
    // Day 7 is week[6] in the request, where a closed day is sent as "offline": true, the reverse
    // of the open flag given here.
    cubit.setDayOpen(7, false);
    cubit.onChangeTimezone(zones()[2]);
    // runTask returns once the save has finished, so the checks below need no waiting.
    runTask(cubit.onSave());
    ASSERT_EQ(shopPuts().size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(shopPuts()[0].body).object();
    EXPECT_EQ(body.value("timezone"), "Asia/Kolkata");
    EXPECT_EQ(body.value("timeOffset"), "+05:30");
    const QJsonArray week = body.value("metadata").toObject().value("bookingHours").toArray();
    ASSERT_EQ(week.size(), 7);
    EXPECT_TRUE(week[6].toObject().value("offline").toBool());

    EXPECT_EQ(serverShop().value("timezone"), "Asia/Kolkata");
    // The session keeps the zone and the week in several places, and the save has to update them
    // together. One left out would go on serving the old values to its readers.
    EXPECT_EQ(DataConstants::shopData.timezone, "Asia/Kolkata");
    EXPECT_EQ(DataConstants::shopData.timeOffset, "+05:30");
    EXPECT_EQ(DataConstants::shopMetdata.bookingHours, cubit.state().bookingHours);
    EXPECT_EQ(DataConstants::shopData.metadata->bookingHours, cubit.state().bookingHours);
    EXPECT_EQ(shopTimezoneName, "Asia/Kolkata");
    EXPECT_EQ(prefs()->getString(PrefKeys::timezone), "Asia/Kolkata");
    EXPECT_EQ(m_host->succeeded, QStringList{"Update booking hours successfully"});
    // The saved values are now the ones edits are compared with.
    EXPECT_FALSE(cubit.haveChange());
}

TEST_F(BookingHourTest, SaveRefusesAnEmptyWeekOrNoZoneAndKeepsChangesOnFailure) {
    load();
    // No zone list and no shop zone: nothing is chosen.
    m_server->failures().add({.method = "GET",
                              .pathPrefix = QStringLiteral("/scheduling/v3/scheduling/timezones"),
                              .status = 500});
    // Removed before the cubit is built. With the list request failing as well, neither the shop's
    // zone nor the device's offset can lead to a choice.
    DataConstants::shopData.timezone = std::nullopt;
    BookingHourCubit cubit;
    ASSERT_TRUE(waitUntil([&] { return zoneRequests() == 1; }));
    // The request is logged before its failure comes back, so the cubit gets a moment to handle
    // it.
    spinFor(50);
    EXPECT_FALSE(cubit.state().selectedTimezone);
    runTask(cubit.onSave());
    // The missing zone is flagged and nothing is sent. Choosing a zone takes the flag away again.
    EXPECT_TRUE(cubit.timezoneIsEmpty());
    EXPECT_TRUE(shopPuts().isEmpty());
    cubit.onChangeTimezone(zones()[0]);
    EXPECT_FALSE(cubit.timezoneIsEmpty());

    m_server->failures().add(
        {.method = "PUT", .pathPrefix = QStringLiteral("/v3/tenant"), .status = 500});
    runTask(cubit.onSave());
    // A failed save must not touch the session: the shop still has no zone, and the edit stays
    // ready to be sent again.
    EXPECT_FALSE(DataConstants::shopData.timezone);
    EXPECT_TRUE(cubit.haveChange());
    EXPECT_TRUE(m_host->succeeded.isEmpty());

    // Set before the next cubit is built, which then starts with an empty week.
    DataConstants::shopMetdata.bookingHours = QList<WorkingHoursModel>{};
    BookingHourCubit empty;
    runTask(empty.onSave());
    // The list holds this message alone, so neither the missing zone nor the failed PUT added one
    // to it.
    EXPECT_EQ(m_host->failed,
              QStringList{"The booking hours cannot be empty, please check again!"});
}

TEST_F(BookingHourTest, NextWritesTheDraftWithoutRequests) {
    BookingHourCubit blank(true);
    EXPECT_TRUE(blank.state().timezones.isEmpty());  // nothing stored: no request
    // Moving on without a zone raises the same flag as a save does.
    blank.onNext();
    EXPECT_TRUE(blank.timezoneIsEmpty());
    EXPECT_EQ(zoneRequests(), 0);

    storeZones(zones());
    DataConstants::shopData.timezone = std::nullopt;  // a new shop: the device's offset
    // The draft holder is shared by the whole process, so it is reset here and again at the end to
    // keep this draft out of other tests.
    CreateShopDataHolder::ins().shop = ShopModel{};
    BookingHourCubit cubit(true);
    // The shop has no zone, so the device's +05:30 decides.
    EXPECT_EQ(cubit.timezoneText(), "(GMT+05:30) Asia/Kolkata");
    cubit.setDayOpen(3, false);
    cubit.onNext();
    const ShopModel& draft = CreateShopDataHolder::ins().shop;
    EXPECT_EQ(draft.timezone, "Asia/Kolkata");
    EXPECT_EQ(draft.timeOffset, "+05:30");
    // The draft takes the week under businessHours, whereas a save sends it as bookingHours. The
    // assertion also guards the dereference on the next line.
    ASSERT_TRUE(draft.metadata && draft.metadata->businessHours);
    EXPECT_EQ(*draft.metadata->businessHours, cubit.state().bookingHours);
    EXPECT_TRUE(requestsTo("PUT", QString()).isEmpty());
    CreateShopDataHolder::ins().shop = ShopModel{};
}

TEST_F(BookingHourTest, ThePageSwitchesADayOffChoosesAZoneAndSaves) {
    load(QSize(390, 844));
    open(QStringLiteral("/businessHours"));
    auto* cubit = holder<BookingHourCubit>();
    ASSERT_NE(cubit, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !cubit->state().timezones.isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return item("bookingHourRow7") != nullptr; }));
    // The action stays inactive until something has changed.
    EXPECT_EQ(visibleItem("businessHoursAction")->property("active"), false);
    capture("business_hours_phone");

    clickItem(findItem(item("bookingHourRow1"), "bookingHourSwitch"));
    ASSERT_TRUE(waitUntil([&] { return cubit->haveChange(); }));
    ASSERT_TRUE(click("timezoneField"));
    ASSERT_TRUE(waitUntil([&] { return visibleItem("selectTimezoneView") != nullptr; }));
    clickItem(visibleItem("appSearchField"));
    typeText("kolkata");
    // Typing narrows the list to one zone, so the row clicked below can be no other.
    ASSERT_TRUE(waitUntil([&] { return cubit->shownZones().size() == 1; }));
    capture("business_hours_zone_sheet_phone");
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(click("timezoneRow"));
    // Choosing a zone closes the sheet by itself.
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    EXPECT_EQ(item("timezoneText")->property("text"), "(GMT+05:30) Asia/Kolkata");

    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(click("businessHoursAction"));
    ASSERT_TRUE(waitUntil([&] { return !cubit->haveChange(); }));
    const QJsonObject stored = serverShop();
    EXPECT_EQ(stored.value("timezone"), "Asia/Kolkata");
    EXPECT_TRUE(stored.value("metadata")
                    .toObject()
                    .value("bookingHours")
                    .toArray()[0]
                    .toObject()
                    .value("offline")
                    .toBool());

    load(QSize(1280, 800));
    open(QStringLiteral("/businessHoursForCreateShop"));
    ASSERT_TRUE(waitUntil([&] { return item("bookingHourRow7") != nullptr; }));
    // While a shop is being created the page has no back button and offers "Next".
    EXPECT_FALSE(visibleItem("myAppBarBack"));
    EXPECT_NE(itemWithText("Next"), nullptr);
    capture("business_hours_new_shop_tablet");
}

}  // namespace
