#include <gtest/gtest.h>

#include <QTest>

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTimeZone>

#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "main/my_app.h"
#include "routes/app_navigator.h"
#include "screens/checkin/checkin_cubit.h"
#include "screens/checkin/checkin_success_model.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/running_app_fixture.h"
#include "support/wait_until.h"
#include "utils/animation_loading.h"
#include "utils/app_clock.h"

namespace {

// The three scheduling constants are just the tail of the request path, which is enough for
// requestsTo(), as it is given a part of the path. A failure rule takes a prefix, so the rules in
// the lookup table put the service's own path in front of them. kCustomers needs no such addition.
const QString kSearch = QStringLiteral("/appointments/search");
const QString kCheckin = QStringLiteral("/appointments/check-in");
const QString kStatus = QStringLiteral("/appointments/check-in-status");
const QString kCustomers = QStringLiteral("/identity/v3/identity/customers");

// The demo shop's check-in settings.
std::function<void(LocalStore&)> kioskSettings(bool birthday, bool email, bool product,
                                               bool provider) {
    // The four flags are captured by value, since the returned function runs after this call has
    // ended. toObject() gives a copy of the metadata, so the changed copy has to be put back into
    // the shop; other keys in it stay as they were.
    return [=](LocalStore& store) {
        QJsonObject metadata = store.shop().value(QStringLiteral("metadata")).toObject();
        metadata.insert(QStringLiteral("isCheckinBirthDayRequired"), birthday);
        metadata.insert(QStringLiteral("isCheckinEmailRequired"), email);
        metadata.insert(QStringLiteral("isCheckinProductRequired"), product);
        metadata.insert(QStringLiteral("isCheckinProviderRequired"), provider);
        store.shop().insert(QStringLiteral("metadata"), metadata);
    };
}

// Sophia (5125552000) keeps only a finished and a cancelled booking today.
void onlyClosedToday(LocalStore& store) {
    QJsonArray& items = store.collection(QStringLiteral("appointments"));
    QString group;
    for (qsizetype i = 0; i < items.size(); ++i) {
        QJsonObject item = items.at(i).toObject();
        if (item.value(QStringLiteral("id")).toString() == QStringLiteral("apt-37")) {
            group = item.value(QStringLiteral("appointmentId")).toString();
        }
    }
    // A booking can have several items, so they are found by the appointmentId they share and not
    // by the one id. The loop also passes over the copies it appends, but their appointmentId ends
    // in "-c" and no longer equals the group, so they are not copied again and the loop comes to
    // an end.
    for (qsizetype i = 0; i < items.size(); ++i) {
        QJsonObject item = items.at(i).toObject();
        if (item.value(QStringLiteral("appointmentId")).toString() == group) {
            item.insert(QStringLiteral("status"), QStringLiteral("COMPLETED"));
            items.replace(i, item);
            // The copy is made after the status is set and then gets ids of its own, so that two
            // separate bookings result: apt-37 finished and apt-37-c cancelled.
            QJsonObject cancelled = item;
            cancelled.insert(QStringLiteral("id"),
                             item.value(QStringLiteral("id")).toString() + "-c");
            cancelled.insert(QStringLiteral("appointmentId"), group + "-c");
            cancelled.insert(QStringLiteral("status"), QStringLiteral("DELETED"));
            items.append(cancelled);
        }
    }
}

class KioskApp : public CustomerApp {
protected:
    void TearDown() override {
        // Both settings are static and would reach into the next test of the same process, so they
        // are undone here, before the base class does its own teardown.
        CheckinSuccessModel::setReturnDelayMs(-1);
        AppClock::setSource({});
        CustomerApp::TearDown();
    }

    // The clock at noon of the demo shop's today (the stand-in places its bookings around
    // the shop's day).
    static void pinClockToShopDay() {
        const QTimeZone chicago("America/Chicago");
        // The day is worked out in the shop's time zone because it can differ from the UTC day: at
        // 03:00 UTC it is still the evening before in Chicago.
        const QDate shopToday = QDateTime::currentDateTimeUtc().toTimeZone(chicago).date();
        // Time stands still at noon, as the source gives the same moment on every call. The day
        // and the zone are captured by value because the function is kept after this one returns.
        AppClock::setSource(
            [shopToday, chicago] { return QDateTime(shopToday, QTime(12, 0), chicago); });
    }

    // The order matters: the return delay and the clock are set before the app starts, and the
    // store change goes in with start(). An ASSERT that fails in here ends just this helper, and
    // the calling test goes on with its next line.
    void openKiosk(const std::function<void(LocalStore&)>& store = {},
                   QSize size = QSize(1280, 800)) {
        CheckinSuccessModel::setReturnDelayMs(300);
        pinClockToShopDay();
        start(QStringLiteral("Admin"), size, store);
        // The kiosk runs full screen; a window of the screen's size stands for it here.
        m_app->windowManager().setFullScreen(false);
        window().showNormal();
        window().resize(size);
        getIt().get<SharedPrefManager>()->setString(PrefKeys::shopName,
                                                    QStringLiteral("Plumeo Demo Salon"));
        navigator().pushNamedAndRemoveAll(QStringLiteral("/fillPhone"));
        ASSERT_TRUE(waitItem(QStringLiteral("FillPhoneScreen")));
        // The shop's settings and the QR text have arrived.
        ASSERT_TRUE(waitUntil([&] {
            return DataConstants::shopData.id.has_value() && !cubit().state().url.isEmpty();
        }));
    }

    CheckinCubit& cubit() const { return *m_app->myApp()->checkinCubit(); }

    void typeDigits(const QString& digits) {
        for (const QChar d : digits) {
            // A digit is a tap on the key named for it, so 5 clicks kioskKey_5. A key that cannot
            // be clicked stops the rest of the number.
            ASSERT_TRUE(click(QStringLiteral("kioskKey_") + d)) << d.toLatin1();
        }
    }

    void enterPhone(const QString& digits) {
        typeDigits(digits);
        ASSERT_TRUE(click(QStringLiteral("kioskKey_next")));
    }

    // Waits for the route instead of looking once, since the requests behind a step are answered
    // asynchronously; false once the time is up.
    bool onRoute(const QString& name, int timeoutMs = 8000) const {
        return waitUntil([&] { return navigator().currentRouteName() == name; }, timeoutMs);
    }

    QString textOf(const QString& name) const {
        QQuickItem* item = waitItem(name);
        // An item that does not turn up gives the same empty string as an item without text.
        return item ? item->property("text").toString() : QString();
    }

    QJsonObject lastBody(const QByteArray& method, const QString& part) const {
        const QList<LocalRequest> sent = requestsTo(method, part);
        return sent.isEmpty() ? QJsonObject() : sent.last().jsonObject();
    }

    bool overlayGone() const {
        return waitUntil([] {
            return AnimationLoading::instance().content() == AnimationLoading::Content::None;
        });
    }
};

// --- The phone lookup --------------------------------------------------------------------

struct LookupCase {
    const char* name;
    const char* phone;
    std::function<void(LocalStore&)> store;
    std::optional<FailureRule> failure;
    const char* route;                      // where the kiosk is afterwards
    std::optional<QStringList> waitingIds;  // the "Waiting" update, none: not sent
    const char* dialog = nullptr;           // the message the kiosk shows, if any
};

class KioskLookup : public KioskApp, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(KioskLookup, EndsWhereTheCustomerAndTodaysBookingsLead) {
    const LookupCase& c = GetParam();
    openKiosk(c.store);
    if (c.failure) {
        // Added after openKiosk(), so the requests it waits for are answered as usual and the rule
        // applies to what follows the phone number.
        m_server->failures().add(*c.failure);
    }
    enterPhone(QString::fromLatin1(c.phone));
    ASSERT_TRUE(onRoute(QString::fromLatin1(c.route)))
        << navigator().currentRouteName().toStdString();
    ASSERT_TRUE(overlayGone());
    EXPECT_FALSE(cubit().busy());
    // A known customer is checked in only through the status update, never booked anew.
    EXPECT_TRUE(requestsTo("POST", kCheckin).isEmpty());
    EXPECT_TRUE(requestsTo("POST", kCustomers).isEmpty());
    if (c.dialog) {
        ASSERT_TRUE(waitItem(QStringLiteral("okDialog")));
        EXPECT_EQ(textOf(QStringLiteral("okDialogMessage")), QString::fromUtf8(c.dialog));
        spinFor(200);
        EXPECT_EQ(navigator().currentRouteName(), QString::fromLatin1(c.route));
    }
    if (c.waitingIds) {
        ASSERT_TRUE(waitUntil([&] { return !requestsTo("PUT", kStatus).isEmpty(); }));
        const QJsonObject body = lastBody("PUT", kStatus);
        // A refused check-in is still a request the server received, so the StatusRefused row
        // expects its ids here as well as its dialog.
        EXPECT_EQ(body.value(QStringLiteral("appointmentItemIds")).toArray(),
                  QJsonArray::fromStringList(*c.waitingIds));
        EXPECT_EQ(body.value(QStringLiteral("status")), QStringLiteral("Waiting"));
        EXPECT_EQ(body.value(QStringLiteral("source")), QStringLiteral("CHECKIN_SITE"));
    } else {
        // There is nothing to wait for when no request is expected, so the event loop runs a
        // little to let a stray one show itself.
        spinFor(100);
        EXPECT_TRUE(requestsTo("PUT", kStatus).isEmpty());
    }
}

// Each row is one way a lookup can end: the phone number picks the customer, and the store change
// or failure rule alters what the server says. StatusRefused is answered with HTTP 200 and success
// false, so the refusal has to be read from the body, while the two failing lookups are plain
// 500s. The row's name ends the test's name, as in /OpenBooking, so it must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, KioskLookup,
    ::testing::Values(
        LookupCase{"OpenBooking", "5125552005", {}, {}, "/checkinSuccess", QStringList{"apt-38"}},
        // In service already: nothing is checked in, so no success screen.
        LookupCase{
            "InService", "5125552000", {}, {}, "/fillPhone", {}, "Nothing to check in today"},
        // The service does not confirm the check-in: its words, and the phone screen stays.
        LookupCase{"StatusRefused",
                   "5125552005",
                   {},
                   FailureRule{.method = "PUT",
                               .pathPrefix = QStringLiteral("/scheduling/v3/scheduling") + kStatus,
                               .status = 200,
                               .body = R"({"success": false, "message": "Check-in is closed"})",
                               .skipRoute = true},
                   "/fillPhone",
                   QStringList{"apt-38"},
                   "Check-in is closed"},
        LookupCase{"OnlyClosedBookings", "5125552000", onlyClosedToday, {}, "/selectService", {}},
        LookupCase{"NoBookingToday", "5125552001", {}, {}, "/selectService", {}},
        LookupCase{"Unknown", "5550001234", {}, {}, "/fillName", {}},
        LookupCase{"LookupFails",
                   "5125552005",
                   {},
                   FailureRule{.method = "GET", .pathPrefix = kCustomers, .status = 500},
                   "/fillPhone",
                   {}},
        LookupCase{"SearchFails",
                   "5125552005",
                   {},
                   FailureRule{.method = "POST",
                               .pathPrefix = QStringLiteral("/scheduling/v3/scheduling") + kSearch,
                               .status = 500},
                   "/fillPhone",
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KioskApp, AFailedLookupShowsTheErrorAndKeepsTheDigitsAndTheCustomer) {
    openKiosk();
    // Stands for a name left from before the lookup: it must survive the failure, and the number
    // just typed must not be stored beside it.
    cubit().customer().firstName = QStringLiteral("Earlier");
    m_server->failures().add({.method = "GET", .pathPrefix = kCustomers, .status = 500});
    enterPhone(QStringLiteral("5125552005"));
    ASSERT_TRUE(waitItem(QStringLiteral("okDialog")));
    ASSERT_TRUE(overlayGone());
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/fillPhone"));
    EXPECT_EQ(textOf(QStringLiteral("keypadNumber")), QStringLiteral("(512) 555-2005"));
    EXPECT_EQ(cubit().customer().firstName, QStringLiteral("Earlier"));
    EXPECT_FALSE(cubit().customer().phoneNumber.has_value());
}

TEST_F(KioskApp, WithoutConsentTheNextKeyDoesNothing) {
    openKiosk();
    // Consent is already given when the screen opens, as enterPhone() gets through without
    // touching it. The first tap therefore takes it away, and the later tap on the box gives it
    // back.
    typeDigits(QStringLiteral("5125552005"));
    ASSERT_TRUE(click(QStringLiteral("consentText")));  // the text toggles it as the box does
    ASSERT_TRUE(click(QStringLiteral("kioskKey_next")));
    spinFor(200);
    EXPECT_TRUE(requestsTo("GET", kCustomers).isEmpty());
    ASSERT_TRUE(click(QStringLiteral("consentBox")));
    ASSERT_TRUE(click(QStringLiteral("kioskKey_next")));
    EXPECT_TRUE(onRoute(QStringLiteral("/checkinSuccess")));
}

TEST_F(KioskApp, KeyboardDigitsBackspaceAndEnterActAsTheKeypadsKeys) {
    openKiosk();
    // A QByteArray is walked instead of the bare literal, whose range would also include the
    // terminating zero and send it as a key.
    for (const char key : QByteArray("5125552009")) {
        QTest::keyClick(&window(), key);
    }
    // Backspace takes off the last 9 and a 5 is typed, which turns 5125552009 into 5125552005, a
    // customer with an open booking today.
    QTest::keyClick(&window(), Qt::Key_Backspace);
    QTest::keyClick(&window(), '5');
    EXPECT_EQ(textOf(QStringLiteral("keypadNumber")), QStringLiteral("(512) 555-2005"));
    QTest::keyClick(&window(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(onRoute(QStringLiteral("/checkinSuccess")));
}

// --- Whole check-ins through the views ---------------------------------------------------

TEST_F(KioskApp, KnownCustomerIsCheckedInAtOnceAndTheKioskStartsAgain) {
    openKiosk();
    enterPhone(QStringLiteral("5125552005"));
    ASSERT_TRUE(onRoute(QStringLiteral("/checkinSuccess")));
    // These reads come straight after the arrival, because openKiosk() set the return delay to 300
    // ms and the page goes away by itself. A slow step put in before them could find the phone
    // screen instead.
    EXPECT_EQ(textOf(QStringLiteral("successPointsValue")), QStringLiteral("35"));
    EXPECT_TRUE(findItem(&window(), QStringLiteral("successPoints"))->isVisible());
    EXPECT_FALSE(CheckinSuccessModel::onBack());
    savePng(QStringLiteral("kiosk_success"));
    // After the wait: a fresh phone screen as the only page, the customer forgotten.
    ASSERT_TRUE(waitUntil([&] {
        return navigator().currentRouteName() == QStringLiteral("/fillPhone") &&
               navigator().depth() == 1;
    }));
    EXPECT_FALSE(cubit().customer().userId.has_value());
    EXPECT_EQ(textOf(QStringLiteral("keypadNumber")), QString());
}

TEST_F(KioskApp, NewWalkInGivesNameServiceAndStaffThenIsCreatedAndCheckedIn) {
    openKiosk(kioskSettings(false, false, true, true));
    enterPhone(QStringLiteral("5550001234"));
    ASSERT_TRUE(onRoute(QStringLiteral("/fillName")));
    QQuickItem* name = waitItem(QStringLiteral("nameField"));
    ASSERT_TRUE(name);
    // Several steps have a button of this name, so the search starts from the name field's own
    // parent.
    QQuickItem* next = findItem(name->parentItem(), QStringLiteral("nextButton"));
    // One letter is too short for a name: J leaves Next disabled, and the o typed after it makes
    // Jo and enables it.
    typeInto(findItem(name, QStringLiteral("kioskFieldInput")), QStringLiteral("J"));
    EXPECT_TRUE(next->property("disabled").toBool());
    typeInto(findItem(name, QStringLiteral("kioskFieldInput")), QStringLiteral("o"));
    EXPECT_FALSE(next->property("disabled").toBool());
    clickItem(next);

    ASSERT_TRUE(onRoute(QStringLiteral("/selectService")));
    ASSERT_TRUE(waitItem(QStringLiteral("serviceRow_Classic Manicure")));
    QQuickItem* serviceNext = waitItem(QStringLiteral("serviceNext"));
    EXPECT_TRUE(serviceNext->property("disabled").toBool());
    ASSERT_TRUE(waitUntil([&] { return !cubit().state().staffs.isEmpty(); }));
    // Staff is required: each tap opens the sheet; another pick replaces the first.
    ASSERT_TRUE(click(QStringLiteral("serviceRow_Classic Manicure")));
    ASSERT_TRUE(click(QStringLiteral("staffTile_Anyone")));
    ASSERT_TRUE(waitUntil([&] { return cubit().isValid(); }));
    ASSERT_TRUE(click(QStringLiteral("serviceRow_Classic Manicure")));
    ASSERT_TRUE(click(QStringLiteral("staffTile_Mia")));
    ASSERT_TRUE(waitUntil([&] { return navigator().sheet() == nullptr; }));
    savePng(QStringLiteral("kiosk_services"));
    ASSERT_TRUE(waitUntil([&] { return !serviceNext->property("disabled").toBool(); }));
    clickItem(serviceNext);

    ASSERT_TRUE(onRoute(QStringLiteral("/checkinSuccess")));
    const QJsonObject created = lastBody("POST", kCustomers);
    EXPECT_EQ(created.value(QStringLiteral("firstName")), QStringLiteral("Jo"));
    EXPECT_EQ(created.value(QStringLiteral("phoneNumber")), QStringLiteral("5550001234"));
    EXPECT_EQ(created.value(QStringLiteral("phoneCode")), QStringLiteral("1"));
    // The key has to be sent with an explicit null: a missing key reads as undefined, for which
    // isNull() is false.
    EXPECT_TRUE(created.value(QStringLiteral("birthday")).isNull());
    const QJsonArray products =
        lastBody("POST", kCheckin).value(QStringLiteral("products")).toArray();
    // Two picks were made for the same service, yet one product is sent. It carries a provider id,
    // since the second pick took the place of Anyone.
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products[0].toObject().value(QStringLiteral("id")), QStringLiteral("svc-1"));
    EXPECT_FALSE(products[0].toObject().value(QStringLiteral("providerId")).toString().isEmpty());
    EXPECT_EQ(products[0].toObject().value(QStringLiteral("label")), QString());
    // The stand-in adds the shop's check-in points: the new customer sees them.
    EXPECT_TRUE(waitItem(QStringLiteral("successPoints")));
    // The check-in request covers the new booking by itself, so the status update used for
    // existing bookings must not be sent as well.
    EXPECT_TRUE(requestsTo("PUT", kStatus).isEmpty());
    ASSERT_TRUE(waitUntil([&] {
        return navigator().currentRouteName() == QStringLiteral("/fillPhone") &&
               navigator().depth() == 1;
    }));
}

TEST_F(KioskApp, ANameOfSpacesStopsAtTheNameStepAndTheRoundMarkTakesTheRowsTap) {
    // A service is required but a staff member is not, so one tap on a service is a complete
    // choice and no staff sheet has to be answered.
    openKiosk(kioskSettings(false, false, true, false));
    enterPhone(QStringLiteral("5550001234"));
    ASSERT_TRUE(onRoute(QStringLiteral("/fillName")));
    QQuickItem* name = waitItem(QStringLiteral("nameField"));
    ASSERT_TRUE(name);
    QQuickItem* input = findItem(name, QStringLiteral("kioskFieldInput"));
    QQuickItem* next = findItem(name->parentItem(), QStringLiteral("nextButton"));
    typeInto(input, QStringLiteral("   "));
    EXPECT_TRUE(next->property("disabled").toBool());
    clickItem(next);
    spinFor(200);
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/fillName"));
    // Return in the field is Next: nothing for blanks, the next step for a name.
    QTest::keyClick(&window(), Qt::Key_Return);
    spinFor(100);
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/fillName"));
    typeInto(input, QStringLiteral("Jo"));
    EXPECT_FALSE(next->property("disabled").toBool());
    QTest::keyClick(&window(), Qt::Key_Return);

    ASSERT_TRUE(onRoute(QStringLiteral("/selectService")));
    ASSERT_TRUE(waitItem(QStringLiteral("serviceRow_Classic Manicure")));
    ASSERT_TRUE(waitUntil([&] { return !cubit().state().staffs.isEmpty(); }));
    // A tap on the round mark is a tap on its row: "Anyone" at once.
    ASSERT_TRUE(click(QStringLiteral("serviceCheck_Classic Manicure")));
    ASSERT_TRUE(waitUntil([&] { return cubit().isValid(); }));
    EXPECT_TRUE(
        waitItem(QStringLiteral("serviceCheck_Classic Manicure"))->property("chosen").toBool());
}

TEST_F(KioskApp, SkippedBirthdayAndEmailAreSentAsNullWithTheAnyoneProduct) {
    openKiosk([](LocalStore& s) {
        // Runs first because it writes the metadata back: reading the metadata after it keeps the
        // four flags, and the extra key is then added to them. With points at check-in turned off,
        // the success screen has none to show.
        kioskSettings(true, true, false, false)(s);
        QJsonObject metadata = s.shop().value(QStringLiteral("metadata")).toObject();
        metadata.insert(QStringLiteral("isAddPointWhenCheckin"), false);
        s.shop().insert(QStringLiteral("metadata"), metadata);
    });
    enterPhone(QStringLiteral("5550001235"));
    ASSERT_TRUE(onRoute(QStringLiteral("/fillName")));
    typeInto(findItem(waitItem(QStringLiteral("nameField")), QStringLiteral("kioskFieldInput")),
             QStringLiteral("Ann"));
    ASSERT_TRUE(click(QStringLiteral("nextButton")));
    ASSERT_TRUE(onRoute(QStringLiteral("/fillBirthday")));
    savePng(QStringLiteral("kiosk_birthday"));
    ASSERT_TRUE(click(QStringLiteral("checkinSkip")));
    ASSERT_TRUE(onRoute(QStringLiteral("/fillEmail")));
    // A suggestion appends to what is typed and makes it an address.
    QQuickItem* email = waitItem(QStringLiteral("emailField"));
    typeInto(findItem(email, QStringLiteral("kioskFieldInput")), QStringLiteral("ann"));
    QQuickItem* next = findItem(email->parentItem()->parentItem(), QStringLiteral("nextButton"));
    EXPECT_TRUE(next->property("disabled").toBool());
    ASSERT_TRUE(click(QStringLiteral("emailChip_@gmail.com")));
    EXPECT_EQ(email->property("text").toString(), QStringLiteral("ann@gmail.com"));
    EXPECT_FALSE(next->property("disabled").toBool());
    savePng(QStringLiteral("kiosk_email"));
    // Skip wins over what is typed: the field holds a complete address by now, but the request
    // checked below must carry null for the e-mail.
    ASSERT_TRUE(click(QStringLiteral("checkinSkip")));

    ASSERT_TRUE(onRoute(QStringLiteral("/checkinSuccess")));
    const QJsonObject created = lastBody("POST", kCustomers);
    EXPECT_TRUE(created.value(QStringLiteral("birthday")).isNull());
    EXPECT_TRUE(created.value(QStringLiteral("email")).isNull());
    // With no service step a single product is still sent, one with an empty id that is marked as
    // anyone.
    EXPECT_EQ(lastBody("POST", kCheckin).value(QStringLiteral("products")).toArray(),
              (QJsonArray{QJsonObject{{"id", ""}, {"anyone", true}}}));
    // No points: nothing about points shows.
    QQuickItem* points = findItem(&window(), QStringLiteral("successPoints"));
    ASSERT_TRUE(points);
    EXPECT_FALSE(points->isVisible());
}

// --- The next step and the submission -----------------------------------------------------

TEST_F(KioskApp, TheNextStepFollowsTheRequiredSettings) {
    openKiosk();
    // A row gives the required steps and the step just done, and asks which comes next. The order
    // is name, birthday, e-mail, service, and a step that is not required is passed over: after
    // the name, with birthday off and e-mail on, the next route is /fillEmail.
    const struct {
        bool birthday, email, product;
        CheckinStep step;
        const char* route;
    } cases[] = {
        {true, true, true, CheckinStep::fillName, "/fillBirthday"},
        {false, true, true, CheckinStep::fillName, "/fillEmail"},
        {false, false, true, CheckinStep::fillName, "/selectService"},
        {true, true, true, CheckinStep::fillBirthday, "/fillEmail"},
        {true, false, true, CheckinStep::fillBirthday, "/selectService"},
        {true, true, true, CheckinStep::fillEmail, "/selectService"},
    };
    for (const auto& c : cases) {
        // Every row starts from the phone screen again. The last two rows both end on
        // /selectService, so the second of them would pass without doing anything if the route
        // were left there.
        navigator().pushNamedAndRemoveAll(QStringLiteral("/fillPhone"));
        ShopMetadataModel m;
        m.isCheckinBirthDayRequired = c.birthday;
        m.isCheckinEmailRequired = c.email;
        m.isCheckinProductRequired = c.product;
        DataConstants::shopMetdata = m;
        cubit().handleSettingCheckin(c.step);
        // Looked at once, with no wait, so handleSettingCheckin() has to change the route before
        // it returns.
        EXPECT_EQ(navigator().currentRouteName(), QString::fromLatin1(c.route));
    }
    // Nothing required after the name: the check-in is sent at once.
    navigator().pushNamedAndRemoveAll(QStringLiteral("/fillPhone"));
    // A default model requires none of the steps. The user id set next makes the customer a known
    // one, so the check-in is sent and no customer is created.
    DataConstants::shopMetdata = ShopMetadataModel{};
    cubit().customer().userId = QStringLiteral("cust-2");
    cubit().handleSettingCheckin(CheckinStep::fillName);
    ASSERT_TRUE(onRoute(QStringLiteral("/checkinSuccess")));
    EXPECT_EQ(requestsTo("POST", kCheckin).size(), 1);
    EXPECT_TRUE(requestsTo("POST", kCustomers).isEmpty());
}

TEST_F(KioskApp, AFailedSubmissionStaysOnTheStepWithTheErrorAndNoDoubleCheckIn) {
    openKiosk(kioskSettings(false, false, false, false));
    const struct {
        const char* failing;
        bool known;
        // How many check-in requests the server gets: none when creating the customer fails first,
        // one when the customer is known and the check-in itself fails. Two would mean that the
        // second submit() went through.
        int checkins;
    } cases[] = {{"POST /identity", false, 0}, {"POST /scheduling", true, 1}};
    for (const auto& c : cases) {
        // The counts are per case, so the requests of the case before are dropped. Its failure
        // rule is not removed here, which does no harm: a known customer is not created, so the
        // second case posts nothing to /identity.
        m_server->clearRequests();
        navigator().pushNamedAndRemoveAll(QStringLiteral("/fillPhone"));
        navigator().pushNamed(QStringLiteral("/fillName"));
        cubit().clear();
        cubit().customer().firstName = QStringLiteral("Max");
        cubit().customer().phoneNumber = QStringLiteral("5550009999");
        if (c.known) {
            cubit().customer().userId = QStringLiteral("cust-2");
        }
        const QString rule = QString::fromLatin1(c.failing);
        m_server->failures().add({.method = rule.section(' ', 0, 0).toLatin1(),
                                  .pathPrefix = rule.section(' ', 1),
                                  .status = 500});
        // A QCoro task starts running when the coroutine is called, so the first submission is
        // already under way when the second call is made.
        QCoro::Task<> first = cubit().submit();
        QCoro::Task<> second = cubit().submit();  // ignored while the first runs
        ASSERT_TRUE(waitItem(QStringLiteral("okDialog"))) << c.failing;
        ASSERT_TRUE(waitUntil([&] { return !cubit().busy(); }));
        ASSERT_TRUE(overlayGone());
        EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/fillName"));
        EXPECT_EQ(requestsTo("POST", kCheckin).size(), c.checkins) << c.failing;
        ASSERT_TRUE(click(QStringLiteral("okDialogOk")));
        // The dialog has to be gone before the next case, which would otherwise take this one for
        // its own.
        waitUntil([&] { return !findItem(&window(), QStringLiteral("okDialog")); }, 2000);
    }
}

// --- The point-of-sale push -----------------------------------------------------------------

TEST_F(KioskApp, ABookingGoesToThePointOfSaleOrTheShopSyncForAKnownCustomerOnly) {
    openKiosk();
    AppointmentModel apt;
    apt.id = QStringLiteral("apt-38");
    apt.customerId = QStringLiteral("cust-6");
    apt.providerId = QStringLiteral("user-staff-1");
    MetadataModel meta;
    meta.productId = QStringLiteral("svc-1");
    meta.providerId = QStringLiteral("user-staff-1");
    meta.customerName = QStringLiteral("Evelyn");
    apt.metadata = meta;

    // Without a link: the customer is read and sent to the shop sync.
    runTask(cubit().syncAptToPos(apt, QStringLiteral("likes tea")));
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("POST", "/admin/shops/sync").isEmpty(); }));
    const QJsonObject shopSync = lastBody("POST", "/admin/shops/sync");
    EXPECT_EQ(shopSync.value(QStringLiteral("phone_number")), QStringLiteral("5125552005"));
    EXPECT_EQ(shopSync.value(QStringLiteral("is_checked_in")), true);
    EXPECT_EQ(shopSync.value(QStringLiteral("notes")), QStringLiteral("likes tea"));
    EXPECT_TRUE(requestsTo("POST", "/tenant/pos-sync").isEmpty());

    // An unknown customer: nothing is sent.
    m_server->clearRequests();
    AppointmentModel stranger = apt;
    stranger.customerId = QStringLiteral("cust-none");
    runTask(cubit().syncAptToPos(stranger));
    spinFor(100);
    // The part "sync" is found in both /admin/shops/sync and /tenant/pos-sync, so one check covers
    // both targets.
    EXPECT_TRUE(requestsTo("POST", "sync").isEmpty());

    // With a link: the staff and service pairs go to the point of sale.
    QJsonObject shop = m_server->store().shop();
    shop.insert(QStringLiteral("hasPosConfig"), true);
    m_server->store().shop() = shop;
    runTask(cubit().getVerifyPostSync());
    ASSERT_TRUE(cubit().hasPosConfig());
    runTask(cubit().syncAptToPos(apt));
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("POST", "/tenant/pos-sync").isEmpty(); }));
    const QJsonObject pos = lastBody("POST", "/tenant/pos-sync");
    EXPECT_EQ(pos.value(QStringLiteral("shopId")), QStringLiteral("shop-demo-1"));
    EXPECT_EQ(pos.value(QStringLiteral("data")).toArray().size(), 1);
    EXPECT_EQ(
        pos.value(QStringLiteral("metadata")).toObject().value(QStringLiteral("customerName")),
        QStringLiteral("Evelyn"));
    // The requests were last cleared before the unknown customer's turn, so the shop sync from the
    // first part is not counted here.
    EXPECT_TRUE(requestsTo("POST", "/admin/shops/sync").isEmpty());
}

}  // namespace

namespace {

// --- Layout at the kiosk's screen sizes -----------------------------------------------------

class KioskSizes : public KioskApp, public ::testing::WithParamInterface<std::pair<QSize, int>> {};

TEST_P(KioskSizes, ThePhoneScreenKeepsItsKeysAndQrCodeInsideTheWindow) {
    // The pair holds the window size and the width in pixels that a key must have on screen at
    // that size.
    const auto [size, keySize] = GetParam();
    openKiosk({}, size);
    const QRectF bounds(QPointF(0, 0), QSizeF(window().size()));
    // The key's size on screen: the keypad is laid out at its size, never scaled down.
    const auto onScreen = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).width();
    };
    // Polled because the layout may settle after the page shows. The result is kept instead of
    // asserted on the spot, so that the key can be looked up again and its measured width put in
    // the message, or -1 when there is no key.
    const bool sized = waitUntil([&] {
        QQuickItem* key = findItem(&window(), QStringLiteral("kioskKey_1"));
        return key && qRound(onScreen(key)) == keySize;
    });
    QQuickItem* key = findItem(&window(), QStringLiteral("kioskKey_1"));
    ASSERT_TRUE(sized) << size.width() << " window " << window().width() << " key "
                       << (key ? onScreen(key) : -1);
    for (const char* name : {"kioskKey_1", "kioskKey_3", "kioskKey_x", "kioskKey_next", "qrPanel",
                             "consentRow", "kioskBack", "kioskShopName"}) {
        QQuickItem* item = waitItem(QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // The box is in window coordinates and includes any scaling. An item may touch the
        // window's edge, but one that sticks out by a part of a pixel fails.
        EXPECT_TRUE(bounds.contains(r)) << name << " at " << size.width() << "x" << size.height();
    }
    // The QR code: square, whole pixels per module, at most 320.
    QQuickItem* qr = waitItem(QStringLiteral("qrImage"));
    ASSERT_TRUE(qr);
    EXPECT_EQ(qr->width(), qr->height());
    EXPECT_LE(qr->width(), 320);
    savePng(QStringLiteral("kiosk_phone_%1x%2").arg(size.width()).arg(size.height()));
    // A tap on the smallest keys lands.
    ASSERT_TRUE(click(QStringLiteral("kioskKey_7")));
    EXPECT_EQ(textOf(QStringLiteral("keypadNumber")), QStringLiteral("7"));
}

// Without a name generator the rows are numbered from 0, so a size put in the middle renames the
// tests after it. The key width does not follow the window's area alone: 1024x768 expects 65, and
// the same window held upright expects 60.
INSTANTIATE_TEST_SUITE_P(Windows, KioskSizes,
                         ::testing::Values(std::pair{QSize(1024, 768), 65},
                                           std::pair{QSize(1280, 800), 75},
                                           std::pair{QSize(1920, 1080), 95},
                                           std::pair{QSize(768, 1024), 60},
                                           std::pair{QSize(390, 844), 60}));

// On a phone held upright: the number typed on the keys goes on, the titles keep to two
// lines and the e-mail chips show whole and still fill the field.
TEST_F(KioskApp, APhoneSizedKioskTakesANewWalkInThroughItsSteps) {
    const QSize phone(390, 844);
    openKiosk(kioskSettings(false, true, true, false), phone);
    const QRectF bounds(QPointF(0, 0), QSizeF(phone));
    const auto inside = [&](QQuickItem* item) {
        return bounds.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    };
    typeDigits(QStringLiteral("5550001237"));
    EXPECT_EQ(textOf(QStringLiteral("keypadNumber")), QStringLiteral("(555) 000-1237"));
    ASSERT_TRUE(click(QStringLiteral("kioskKey_next")));
    ASSERT_TRUE(onRoute(QStringLiteral("/fillName")));
    QQuickItem* name = waitItem(QStringLiteral("nameField"));
    ASSERT_TRUE(name);
    typeInto(findItem(name, QStringLiteral("kioskFieldInput")), QStringLiteral("Jo"));
    clickItem(findItem(name->parentItem(), QStringLiteral("nextButton")));

    ASSERT_TRUE(onRoute(QStringLiteral("/fillEmail")));
    QQuickItem* screen = waitItem(QStringLiteral("FillEmailScreen"));
    ASSERT_TRUE(screen);
    QQuickItem* title = findItem(screen, QStringLiteral("checkinTitle"));
    ASSERT_TRUE(title);
    EXPECT_LE(title->property("lineCount").toInt(), 2);
    QQuickItem* email = waitItem(QStringLiteral("emailField"));
    typeInto(findItem(email, QStringLiteral("kioskFieldInput")), QStringLiteral("jo"));
    for (const QString& chip : cubit().emailSuggestions()) {
        QQuickItem* item = waitItem(QStringLiteral("emailChip_") + chip);
        ASSERT_TRUE(item) << chip.toStdString();
        EXPECT_TRUE(inside(item)) << chip.toStdString();
    }
    ASSERT_TRUE(click(QStringLiteral("emailChip_@yahoo.com")));
    QQuickItem* next = findItem(screen, QStringLiteral("nextButton"));
    ASSERT_TRUE(waitUntil([&] { return !next->property("disabled").toBool(); }));
    clickItem(next);

    ASSERT_TRUE(onRoute(QStringLiteral("/selectService")));
    // The address must have reached the cubit and not just the field: the typed jo with the ending
    // of the tapped chip.
    EXPECT_EQ(cubit().customer().email, QStringLiteral("jo@yahoo.com"));
    QQuickItem* services = waitItem(QStringLiteral("SelectServiceScreen"));
    ASSERT_TRUE(services);
    EXPECT_LE(findItem(services, QStringLiteral("checkinTitle"))->property("lineCount").toInt(), 2);
}

TEST_F(KioskApp, TheQrAreaShowsAWhiteSquareWithASpinnerUntilTheTextArrives) {
    CheckinSuccessModel::setReturnDelayMs(300);
    // openKiosk() is not used here because it waits for the QR text, and by then the placeholder
    // would have given way to the image.
    start(QStringLiteral("Admin"), QSize(1280, 800));
    // The rule sets no status, just a delay of 1500 ms, and it is in place before the phone screen
    // is opened. That leaves time to see the spinner, and the image then has up to 8 seconds to
    // appear.
    m_server->failures().add({.method = "GET",
                              .pathPrefix = QStringLiteral("/services/tenant/v3/generate-qrcode"),
                              .delayMs = 1500});
    navigator().pushNamedAndRemoveAll(QStringLiteral("/fillPhone"));
    QQuickItem* placeholder = waitItem(QStringLiteral("qrPlaceholder"));
    ASSERT_TRUE(placeholder);
    EXPECT_TRUE(findItem(placeholder, QStringLiteral("qrSpinner"))->isVisible());
    EXPECT_TRUE(waitItem(QStringLiteral("qrImage"), 8000));
    EXPECT_FALSE(placeholder->isVisible());
}

}  // namespace

namespace {

TEST_F(KioskApp, TheBirthdayIsStoredInTheYearEighteenYearsBack) {
    openKiosk(kioskSettings(true, false, true, false));
    enterPhone(QStringLiteral("5550001236"));
    ASSERT_TRUE(onRoute(QStringLiteral("/fillName")));
    typeInto(findItem(waitItem(QStringLiteral("nameField")), QStringLiteral("kioskFieldInput")),
             QStringLiteral("Bo"));
    ASSERT_TRUE(click(QStringLiteral("nextButton")));
    ASSERT_TRUE(onRoute(QStringLiteral("/fillBirthday")));
    QQuickItem* month = waitItem(QStringLiteral("birthdayMonthWheel"));
    QQuickItem* day = waitItem(QStringLiteral("birthdayDayWheel"));
    ASSERT_TRUE(month && day);
    QQuickItem* next = waitItem(QStringLiteral("nextButton"));
    // A wheel's index is the number itself: index 3 is stored as month 03 and index 15 as day 15.
    month->setProperty("currentIndex", 3);
    EXPECT_TRUE(next->property("disabled").toBool());  // the day is still unset
    day->setProperty("currentIndex", 15);
    ASSERT_TRUE(waitUntil([&] { return !next->property("disabled").toBool(); }));
    clickItem(next);
    ASSERT_TRUE(onRoute(QStringLiteral("/selectService")));
    // The wheels ask for no year, so the stored one is derived: in 2030 the date would be
    // 2012-03-15. openKiosk() pins AppClock, while this line reads the system date.
    const int year = QDate::currentDate().year() - 18;  // the picker's own clock
    EXPECT_EQ(cubit().customer().birthday, QStringLiteral("%1-03-15").arg(year));
}

}  // namespace
