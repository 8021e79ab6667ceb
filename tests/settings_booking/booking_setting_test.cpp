/*
 * Exercises the holder of the booking settings, first alone and then through its QML page. Tests
 * put shop metadata into the session; the holder takes its first state from it, and Save is
 * enabled when the two differ. A successful save sends a PUT, updates the session, reports to the
 * host and posts two events; a failed one does none of the last three. The metadata must be in
 * place before the holder or page is made. The page tests click and type, then compare page,
 * holder and server.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include "constants/data_constants.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/storage/preference_keys.h"
#include "screens/settings/booking_setting/booking_setting_cubit.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"

namespace {

// Every compared booking key, stored with a value the first state would also give.
QJsonObject completeSettings() {
    // A missing key counts as a difference, so leaving one out would enable Save from the start.
    // Tests remove keys from this object to get just that effect.
    return QJsonObject{{"enableFourDigits", false},
                       {"isBookingShowProductPrice", false},
                       {"isBookingShowProductDuration", false},
                       {"isBookingAnyone", false},
                       {"isBookingShowThankYouPage", false},
                       {"isAutoAccept", false},
                       {"isShowLabelRequested", false},
                       {"allowMultipleService", false},
                       {"requestStaffConfirmation", false},
                       {"skipLog", false},
                       {"accordionView", false},
                       {"homePageOnly", false},
                       {"isEnableAnyoneColumns", true},
                       {"bookingLeadTime", 1595},
                       {"bookingSlotTime", 90},
                       {"isPasscodeEnabled", false},
                       {"isHideCustomerPhone", false},
                       {"bookingPolicy", "Policy"},
                       {"aboutUs", "About"},
                       {"thankYouPage", ""},
                       {"showProductAs", "Service"},
                       {"showProviderAs", "Staff"},
                       {"overlapConfig", QJsonObject{{"duration", 15}, {"isEnabled", false}}},
                       {"statusConfig", QJsonObject{{"status", "15 mins"}, {"isEnabled", true}}},
                       {"businessHours", QJsonArray{}}};
}

class BookingSettingTest : public SettingsPageFixture {
protected:
    // Call this after useShopMetadata; a holder made earlier would start from other values.
    std::unique_ptr<BookingSettingCubit> make() { return std::make_unique<BookingSettingCubit>(); }
    QJsonObject lastPutBody() const {
        // With no PUT recorded the result is an empty object, so a missing save fails in the
        // comparison and not on an empty list.
        const auto puts = requestsTo("PUT", QStringLiteral("/v3/tenant/shops/"));
        return puts.isEmpty() ? QJsonObject{} : QJsonDocument::fromJson(puts.last().body).object();
    }
};

TEST_F(BookingSettingTest, SaveIsEnabledWhenAStoredKeyIsAbsentOrAValueDiffers) {
    useShopMetadata(completeSettings());
    auto cubit = make();
    EXPECT_EQ(cubit->state().bookingLeadTime, 1595);
    EXPECT_TRUE(cubit->state().statusEnabled());
    EXPECT_FALSE(cubit->canSave());
    EXPECT_FALSE(cubit->saveEnabled());

    // Toggling twice returns to the stored value.
    cubit->onChangeAccordionView();
    EXPECT_TRUE(cubit->canSave());
    cubit->onChangeAccordionView();
    EXPECT_FALSE(cubit->canSave());
    // Only the enabled flag flips; the stored text "15 mins" has to survive the switch.
    cubit->onChangeStatusConfig();
    EXPECT_FALSE(cubit->state().statusEnabled());
    EXPECT_EQ(cubit->state().statusConfig->status, QStringLiteral("15 mins"));
    EXPECT_TRUE(cubit->canSave());

    // An absent key never equals the state's false, 0 or none.
    for (const char* key : {"skipLog", "bookingSlotTime", "isEnableAnyoneColumns"}) {
        // Each round starts from a full copy, so exactly one key is missing and Save can be
        // enabled only because of it.
        QJsonObject settings = completeSettings();
        settings.remove(QLatin1String(key));
        useShopMetadata(settings);
        EXPECT_TRUE(make()->canSave()) << key;
    }
    // Metadata without any keys and no metadata at all are two different session states, and both
    // must enable Save.
    useShopMetadata(QJsonObject{});
    EXPECT_TRUE(make()->canSave());
    DataConstants::shopData.metadata.reset();
    EXPECT_TRUE(make()->canSave());
}

TEST_F(BookingSettingTest, WaitTimeSwitchNeedsAStoredConfigurationAndOverlapStartsFromNone) {
    QJsonObject settings = completeSettings();
    settings.remove("statusConfig");
    settings.remove("overlapConfig");
    useShopMetadata(settings);
    auto cubit = make();
    // The later check compares with this value instead of a fixed one, since what matters is that
    // the switch changes nothing.
    const bool before = cubit->canSave();
    // With no stored configuration there is nothing to flip, and the switch must not create one.
    cubit->onChangeStatusConfig();
    EXPECT_FALSE(cubit->state().statusEnabled());
    EXPECT_FALSE(cubit->state().statusConfig.has_value());
    EXPECT_EQ(cubit->canSave(), before);

    // Overlap differs from the wait time: the first toggle creates a configuration with duration
    // 0, already enabled. Setting the duration then keeps the flag, so {0, true} becomes {90,
    // true}.
    cubit->onToggleOverlap();
    ASSERT_TRUE(cubit->state().overLapConfig);
    EXPECT_EQ(*cubit->state().overLapConfig, (OverLapConfig{0, true}));
    EXPECT_TRUE(cubit->canSave());
    cubit->onChangeOverlapDuration(90);
    EXPECT_EQ(*cubit->state().overLapConfig, (OverLapConfig{90, true}));
}

TEST_F(BookingSettingTest, TextCheckCountsACaretMoveWhenAStoredTextIsAbsent) {
    useShopMetadata(completeSettings());
    auto cubit = make();
    EXPECT_FALSE(cubit->state().changedText);
    // One trailing blank is enough, because the field is compared as typed and not trimmed first.
    cubit->aboutUs()->setText(QStringLiteral("About "));
    EXPECT_TRUE(cubit->state().changedText);
    cubit->aboutUs()->setText(QStringLiteral("About"));
    EXPECT_FALSE(cubit->state().changedText);

    QJsonObject settings = completeSettings();
    settings.remove("thankYouPage");
    useShopMetadata(settings);
    auto lacking = make();
    EXPECT_FALSE(lacking->state().changedText);  // no change yet
    // The text stays the same and only the caret moves, but that is enough to run the text check.
    // The check finds no stored "thankYouPage" and reports a change, which it could not do before
    // it had run.
    lacking->bookingPolicy()->setCursorPosition(3);
    EXPECT_TRUE(lacking->state().changedText);
    EXPECT_TRUE(lacking->saveEnabled());
}

TEST_F(BookingSettingTest, SaveSendsTheBookingKeysAndUpdatesTheSessionThenPostsBothEvents) {
    QJsonObject settings = completeSettings();
    // Both keys must still appear in the body although they are not stored: the overlap as null
    // and the log flag as false.
    settings.remove("overlapConfig");
    settings.remove("skipLog");
    useShopMetadata(settings);
    auto cubit = make();
    // Three fields get blanks at both ends. Two of them are sent trimmed, while the policy goes
    // out exactly as typed.
    cubit->aboutUs()->setText(QStringLiteral("  We do nails.  "));
    cubit->bookingPolicy()->setText(QStringLiteral("  As typed  "));
    cubit->showProviderAs()->setText(QStringLiteral(" Tech "));
    cubit->onChangeSlotTime(30);

    QStringList events;
    auto a = EventBusManager::eventBus().on<UpdateWaitingTime>(
        nullptr, [&](const UpdateWaitingTime&) { events << "UpdateWaitingTime"; });
    auto b = EventBusManager::eventBus().on<EnableColumnAnyone>(
        nullptr, [&](const EnableColumnAnyone&) { events << "EnableColumnAnyone"; });
    QSignalSpy states(cubit.get(), &BookingSettingCubit::stateChanged);
    runTask(cubit->onSave());

    // The columns flag is stored as "isEnableAnyoneColumns" but sent as
    // "bookingEnableAnyoneColumn". The business hours are stored too but are not part of the body.
    const QJsonObject expected{
        {"aboutUs", "We do nails."},
        {"accordionView", false},
        {"allowMultipleService", false},
        {"bookingLeadTime", 1595},
        {"bookingPolicy", "  As typed  "},
        {"bookingSlotTime", 30},
        {"enableFourDigits", false},
        {"homePageOnly", false},
        {"isAutoAccept", false},
        {"isBookingAnyone", false},
        {"isBookingShowProductDuration", false},
        {"isBookingShowProductPrice", false},
        {"isBookingShowThankYouPage", false},
        {"isShowLabelRequested", false},
        {"overlapConfig", QJsonValue::Null},
        {"skipLog", false},
        {"showProductAs", "Service"},
        {"showProviderAs", "Tech"},
        {"statusConfig", QJsonObject{{"status", "15 mins"}, {"isEnabled", true}}},
        {"thankYouPage", ""},
        {"requestStaffConfirmation", false},
        {"bookingEnableAnyoneColumn", true},
        {"isPasscodeEnabled", false},
        {"isHideCustomerPhone", false}};
    // The whole body is compared, so an extra key fails the test just as a missing one does.
    EXPECT_EQ(lastPutBody(), (QJsonObject{{"metadata", expected}}));
    EXPECT_TRUE(requestsTo("PUT", QStringLiteral("/v3/tenant/shops/"))
                    .last()
                    .path.endsWith(prefs()->getString(PrefKeys::shopId).value()));

    // The metadata is optional and is dereferenced below, so the test must stop here if it is
    // absent.
    ASSERT_TRUE(DataConstants::shopData.metadata);
    EXPECT_EQ(DataConstants::shopData.metadata->bookingSlotTime, 30);
    EXPECT_EQ(DataConstants::shopData.metadata->aboutUs, QStringLiteral("We do nails."));
    // The session holds the metadata in two places, and a save has to leave them equal.
    EXPECT_EQ(DataConstants::shopMetdata, *DataConstants::shopData.metadata);
    EXPECT_EQ(DataConstants::shopMetdata.businessHours, QList<WorkingHoursModel>{});  // kept
    EXPECT_EQ(m_host->succeeded, QStringList{"Updated booking setting successfully"});
    EXPECT_GE(states.count(), 1);
    EXPECT_FALSE(cubit->canSave());
    // Typed with blanks, saved trimmed: the field still differs.
    EXPECT_TRUE(cubit->state().changedText);
    // The events may arrive after the save has returned, so the test waits for both before it
    // compares their order.
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (QStringList{"UpdateWaitingTime", "EnableColumnAnyone"}));
}

TEST_F(BookingSettingTest, AFailedSaveChangesNothingAndPostsNothing) {
    useShopMetadata(completeSettings());
    // A copy, not a reference, so that it still shows the old values if the session is changed.
    const ShopMetadataModel before = *DataConstants::shopData.metadata;
    auto cubit = make();
    // One real change, so that Save is enabled before the attempt and can be seen to stay enabled
    // after it.
    cubit->onChangeSkipLog();
    int events = 0;
    auto a = EventBusManager::eventBus().on<UpdateWaitingTime>(
        nullptr, [&](const UpdateWaitingTime&) { ++events; });
    m_server->failures().add({.method = "PUT", .pathPrefix = "/v3/tenant/shops/", .status = 500});
    runTask(cubit->onSave());
    // Events can arrive late, so one posted by mistake gets 50 ms to turn up before the count is
    // compared with zero.
    spinFor(50);
    EXPECT_EQ(*DataConstants::shopData.metadata, before);
    EXPECT_TRUE(cubit->saveEnabled());
    EXPECT_TRUE(m_host->succeeded.isEmpty());
    EXPECT_EQ(events, 0);
}

TEST_F(BookingSettingTest, AnyoneColumnsFlagRoundTripsThroughTheStandIn) {
    QJsonObject settings = completeSettings();
    settings.insert("isEnableAnyoneColumns", false);
    useShopMetadata(settings);
    settings.insert("isEnableAnyoneColumns", true);  // the service's copy differs
    // The session says false and the service says true. Reading false at the end therefore proves
    // that the save changed the service's copy, not that the value was there already.
    m_server->store().shop().insert("metadata", settings);
    auto cubit = make();
    EXPECT_FALSE(cubit->state().isEnableAnyoneColumns);
    runTask(cubit->onSave());
    ASSERT_EQ(m_host->succeeded.size(), 1);

    // Reads the shop back through the API client, so the name used for sending the flag and the
    // one used for reading it are both covered.
    auto client = getIt().get<ReviewApiClient>();
    const auto shop = runTask(client->getInfoShop(prefs()->getString(PrefKeys::shopId).value()));
    ASSERT_TRUE(shop.data && shop.data->metadata);
    EXPECT_EQ(shop.data->metadata->isEnableAnyoneColumns, false);
}

TEST_F(BookingSettingTest, ThePageDrivesTheHolderAndSaves) {
    useShopMetadata(completeSettings());
    load(QSize(390, 844));
    QQuickItem* page = open(QStringLiteral("/bookingSetting"));
    ASSERT_NE(page, nullptr);
    auto* cubit = holder<BookingSettingCubit>();
    ASSERT_NE(cubit, nullptr);
    QQuickItem* save = item("bookingSettingSave");
    EXPECT_FALSE(save->property("active").toBool());
    capture("booking_setting_phone_top");

    // Lead time: open the day list and pick "0 Day".
    QQuickItem* days = visibleItem("leadTimeDays");
    ASSERT_NE(days, nullptr);
    EXPECT_NE(itemWithText("1 Day"), nullptr);  // 1595 minutes: 1 Day 2 Hours 35 mins
    EXPECT_NE(itemWithText("35 mins"), nullptr);
    // The search starts at the days field, so a dropdown elsewhere on the page can't be picked by
    // mistake.
    QQuickItem* combo = findItem(days, "appDropdownCombo");
    clickItem(combo);
    // The open list starts at the selected entry; scroll it to its start.
    auto* list =
        combo->property("popup").value<QObject*>()->property("contentItem").value<QQuickItem*>();
    // The list must have its entries before it is scrolled; positioning an empty list would have
    // no effect.
    ASSERT_TRUE(waitUntil([&] { return list->property("count").toInt() == 30; }));
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    QQuickItem* entry = nullptr;
    // The assignment inside the condition is intended. A list view creates its entries as they
    // come into view, so each poll looks for the entry again.
    ASSERT_TRUE(waitUntil([&] { return (entry = visibleItem("appDropdownEntry0")) != nullptr; }));
    const int before = cubit->state().bookingLeadTime;
    clickItem(entry);
    // Picking 0 days removes the whole days and keeps the rest: 1595 % 1440 is 155 minutes, or 2
    // hours 35 minutes.
    EXPECT_EQ(cubit->state().bookingLeadTime, before % 1440);

    // Accordion View, far down the column.
    QQuickItem* scroll = item("bookingSettingScroll");
    QQuickItem* accordion = itemWithText("Accordion View");
    ASSERT_NE(accordion, nullptr);
    scrollTo(scroll, accordion);
    capture("booking_setting_phone_end");
    const bool accordionBefore = cubit->state().accordionView;
    // The switch is not a child of its label, so the search starts two parents up, at an item that
    // contains both. A change of nesting in the QML would break this line.
    clickItem(findItem(accordion->parentItem()->parentItem(), "optionSwitch"));
    EXPECT_NE(cubit->state().accordionView, accordionBefore);

    // About us.
    QQuickItem* aboutUs = visibleItem("aboutUsField");
    scrollTo(scroll, aboutUs);
    // The click gives the text area the focus, without which the typed keys would go elsewhere.
    clickItem(findItem(aboutUs, "settingTextArea"));
    typeText(" Walk-ins welcome.");
    EXPECT_TRUE(cubit->aboutUs()->text().endsWith("Walk-ins welcome."));
    EXPECT_TRUE(save->property("active").toBool());

    clickItem(save);
    // The click returns before the save is done; the success message is the sign that the request
    // can be inspected.
    ASSERT_TRUE(waitUntil([&] { return !m_host->succeeded.isEmpty(); }));
    const QJsonObject sent = lastPutBody().value("metadata").toObject();
    // The value from before the click is negated, so the check does not depend on which way the
    // switch stood at first.
    EXPECT_EQ(sent.value("accordionView").toBool(), !accordionBefore);
    EXPECT_TRUE(sent.value("aboutUs").toString().endsWith("Walk-ins welcome."));
    // Checks the server's stored shop as well as the request, so a body that was sent but not
    // applied would fail.
    EXPECT_EQ(serverShop().value("metadata").toObject().value("aboutUs"), sent.value("aboutUs"));
    EXPECT_FALSE(save->property("active").toBool());

    // Reopened: Save disabled, saved values shown.
    closePage();
    // The page is opened anew and its holder looked up again, because the earlier pointer belongs
    // to the closed page. The values shown now have to come from the updated session.
    open(QStringLiteral("/bookingSetting"));
    EXPECT_FALSE(item("bookingSettingSave")->property("active").toBool());
    EXPECT_EQ(holder<BookingSettingCubit>()->state().accordionView, !accordionBefore);
}

TEST_F(BookingSettingTest, PageAtPhoneAndTabletSizes) {
    // One phone and one tablet size. The test compares nothing itself; it walks the page and takes
    // captures at two scroll positions for each size.
    for (const QSize size : {QSize(390, 844), QSize(1280, 800)}) {
        load(size);
        open(QStringLiteral("/bookingSetting"));
        // The limit of 1000 only has to lie between the two widths, 390 and 1280, to give each set
        // of captures its own name.
        const QString suffix = size.width() > 1000 ? "tablet" : "phone";
        // Toggled before the captures, so that they show the overlap section in its other state.
        holder<BookingSettingCubit>()->onToggleOverlap();
        QQuickItem* scroll = item("bookingSettingScroll");
        scrollTo(scroll, itemWithText("Overlap Booking"));
        capture("booking_setting_" + suffix + "_middle");
        scrollTo(scroll, itemWithText("Passcode Permission"));
        capture("booking_setting_" + suffix + "_end");
        // Closed in each round, so the next size starts with a newly opened page and holder.
        closePage();
    }
}

}  // namespace
