/*
 * Checks the rules behind a check-in kiosk by calling them directly with models built in memory
 * and comparing the results with fixed expectations. Small helpers build services, staff and
 * bookings, and lists of models are reduced to their ids so that one comparison covers both
 * selection and order. The keypad tests share the static shop data in DataConstants, which their
 * fixture clears after each test. The confetti tests advance the model by explicit step calls, so
 * their outcome depends on the seed and the number of steps, not on a clock.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QLineF>
#include <QSignalSpy>
#include <QtMath>

#include "constants/data_constants.h"
#include "screens/checkin/checkin_rules.h"
#include "screens/checkin/widgets/confetti_model.h"
#include "screens/checkin/widgets/phone_keypad_model.h"
#include "screens/checkin/widgets/qr_code_image.h"

namespace {

// The name falls back to the id, so a test that needs a nameless service must reset the name
// afterwards. The catalog name is derived from the catalog id: "nails" becomes "nails name".
ServiceModel service(const char* id, std::optional<QString> catalogId, int position,
                     std::optional<int> categoryPosition = std::nullopt,
                     std::optional<QString> name = std::nullopt) {
    ServiceModel s;
    s.id = QString::fromLatin1(id);
    s.name = name ? name : std::optional<QString>(QString::fromLatin1(id));
    s.catalogId = catalogId;
    s.catalogName =
        catalogId ? std::optional<QString>(*catalogId + QStringLiteral(" name")) : std::nullopt;
    s.productPosition = position;
    // The category's own position travels inside the catalogs JSON, apart from productPosition,
    // which orders services within their category. Without it, catalogs keeps its default.
    if (categoryPosition) {
        s.catalogs = QJsonArray{QJsonObject{{QStringLiteral("position"), *categoryPosition}}};
    }
    return s;
}

// Keeps the order of the group. A missing product list reads as empty, and a missing id becomes an
// empty entry, so the count still shows that a service was there.
QStringList idsOf(const ServiceCategoryDTO& group) {
    QStringList ids;
    for (const ServiceModel& s : group.products.value_or(QList<ServiceModel>{})) {
        ids.append(s.id.value_or(QString()));
    }
    return ids;
}

TEST(KioskServices, GroupsByCategoryWithoutCategoryFirstAndMembersByPosition) {
    // The input is shuffled on purpose: nails (category position 1) comes before hair (0), and
    // nails-b (2) before nails-a (1), so input order alone cannot pass. The two loose services tie
    // at 0 and must keep their input order.
    const QList<ServiceCategoryDTO> groups = checkin_rules::groupByCategory({
        service("nails-b", QStringLiteral("nails"), 2, 1),
        service("hair-a", QStringLiteral("hair"), 1, 0),
        service("loose", std::nullopt, 0),
        service("nails-a", QStringLiteral("nails"), 1, 1),
        service("loose-2", std::nullopt, 0),
    });
    ASSERT_EQ(groups.size(), 3);
    EXPECT_FALSE(groups[0].id.has_value());
    EXPECT_EQ(idsOf(groups[0]), (QStringList{"loose", "loose-2"}));
    EXPECT_EQ(groups[1].id, QStringLiteral("hair"));
    EXPECT_EQ(groups[2].name, QStringLiteral("nails name"));
    EXPECT_EQ(idsOf(groups[2]), (QStringList{"nails-a", "nails-b"}));
    // Empty input gives no groups, not a single empty group for services without a category.
    EXPECT_TRUE(checkin_rules::groupByCategory({}).isEmpty());
}

TEST(KioskServices, SearchIgnoresCaseAndANamelessServiceMatchesOnlyTheEmptyText) {
    const QList<ServiceModel> all{service("a", std::nullopt, 0, {}, QStringLiteral("Gel Polish")),
                                  service("b", std::nullopt, 0, {}, QStringLiteral("haircut")),
                                  service("c", std::nullopt, 0)};
    QList<ServiceModel> nameless = all;
    // service() filled in "c" as the name, so it has to be removed here to get a service that
    // really has none.
    nameless[2].name.reset();
    const struct {
        const char* text;
        QStringList ids;
    } cases[] = {{"GEL", {"a"}}, {"Cut", {"b"}}, {"", {"a", "b", "c"}}, {"zzz", {}}};
    for (const auto& c : cases) {
        QStringList ids;
        for (const ServiceModel& s :
             checkin_rules::searchByName(nameless, QString::fromLatin1(c.text))) {
            ids.append(*s.id);
        }
        EXPECT_EQ(ids, c.ids) << c.text;
    }
}

TEST(KioskStaff, AnyoneFirstThenOnlyActiveAvailableMembersInOrder) {
    auto member = [](const char* id, std::optional<QString> status, std::optional<bool> available) {
        StaffModel m;
        m.id = QString::fromLatin1(id);
        m.firstName = QString::fromLatin1(id);
        m.status = status;
        m.available = available;
        return m;
    };
    // Unset status and availability count as active and available, which keeps mia. The status
    // alone drops old although it is available, and the availability flag alone drops away.
    const QList<StaffModel> staffs = checkin_rules::staffChoice(
        {member("mia", std::nullopt, std::nullopt), member("old", QStringLiteral("ARCHIVED"), true),
         member("away", QString(), false), member("zoe", QString(), true)});
    QStringList ids;
    for (const StaffModel& s : staffs) {
        ids.append(*s.id);
    }
    // "anyone" is not in the input: staffChoice puts that entry in front itself, and isAnyone must
    // recognise it.
    EXPECT_EQ(ids, (QStringList{"anyone", "mia", "zoe"}));
    EXPECT_EQ(staffs.first().firstName, QStringLiteral("Anyone"));
    EXPECT_TRUE(checkin_rules::isAnyone(staffs.first()));
}

TEST(KioskBookings, OnlyOpenBookingsMatchAndOnlyUnstartedOnesAreMarkedWaiting) {
    // Every booking gets the same customer, so within one list only the status and the phone can
    // make a difference.
    auto apt = [](const char* id, std::optional<BookingStatus> status, const char* phone) {
        AppointmentModel a;
        a.id = QString::fromLatin1(id);
        a.customerId = QStringLiteral("cust-9");
        a.status = status;
        MetadataModel m;
        m.customerPhone = QString::fromLatin1(phone);
        a.metadata = m;
        return a;
    };
    const QList<AppointmentModel> closedOnly{apt("done", BookingStatus::CLOSE, "5125550000"),
                                             apt("gone", BookingStatus::DELETE, "5125550000"),
                                             apt("paid", BookingStatus::CHECK_OUT, "5125550000")};
    EXPECT_FALSE(checkin_rules::hasOpenBookingFor(closedOnly, QStringLiteral("5125550000")));
    EXPECT_TRUE(checkin_rules::waitingIdsOf(closedOnly, QStringLiteral("cust-9")).isEmpty());

    // The two rules draw different lines. IN_SERVICE and WAITING are not returned by waitingIdsOf,
    // because those visits are already under way, while a booking without a status is returned
    // like an unconfirmed one.
    const QList<AppointmentModel> today{apt("new", BookingStatus::UNCONFIRMED, "+1 (512) 555-0000"),
                                        apt("ok", BookingStatus::CONFIRMED, "5125550000"),
                                        apt("none", std::nullopt, "5125550000"),
                                        apt("in", BookingStatus::IN_SERVICE, "5125550000"),
                                        apt("wait", BookingStatus::WAITING, "5125550000"),
                                        apt("done", BookingStatus::CLOSE, "5125550000")};
    EXPECT_TRUE(checkin_rules::hasOpenBookingFor(today, QStringLiteral("5125550000")));
    EXPECT_FALSE(checkin_rules::hasOpenBookingFor(today, QStringLiteral("5125559999")));
    EXPECT_EQ(checkin_rules::waitingIdsOf(today, QStringLiteral("cust-9")),
              (QStringList{"new", "ok", "none"}));
    EXPECT_TRUE(checkin_rules::waitingIdsOf(today, QStringLiteral("cust-1")).isEmpty());
    // An appointment phone with the Australian prefix is compared without it.
    EXPECT_TRUE(checkin_rules::hasOpenBookingFor({apt("au", std::nullopt, "+61412345678")},
                                                 QStringLiteral("412345678")));
}

TEST(KioskSteps, NameFromTwoCharactersAndRowTexts) {
    struct NameCase {
        QString text;
        bool accepted;
    };
    // Length is counted in characters as a reader sees them, after trimming. One emoji takes two
    // UTF-16 units, as does e with a combining accent, so a plain QString::size() check would
    // wrongly accept both.
    const NameCase names[] = {
        {QStringLiteral("A"), false},
        {QStringLiteral("Al"), true},
        {QStringLiteral("   "), false},
        {QStringLiteral(" A "), false},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), false},                 // one emoji
        {QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"), true},  // two emoji
        {QString::fromUtf8("e\xCC\x81"), false},  // e and a combining accent: one letter
        {QString::fromUtf8("Zo\xC3\xAB"), true},
    };
    for (const NameCase& c : names) {
        EXPECT_EQ(checkin_rules::nameAccepted(c.text), c.accepted) << c.text.toStdString();
    }
    // A service without metadata must still give row texts, with zero for time and price.
    ServiceModel s;
    EXPECT_EQ(checkin_rules::durationText(s), QStringLiteral("0 mins"));
    EXPECT_EQ(checkin_rules::priceText(s), QStringLiteral("$0.00"));
    ProductMetadata m;
    // The fraction tells cutting from rounding: 30.7 must show as 30, where rounding would give
    // 31.
    m.time = 30.7;
    m.cost = 1234.5;
    s.metadata = m;
    EXPECT_EQ(checkin_rules::durationText(s), QStringLiteral("30 mins"));
    EXPECT_EQ(checkin_rules::priceText(s), QStringLiteral("$1,234.50"));
    EXPECT_EQ(checkin_rules::emailSuggestions().size(), 3);
}

// The shop data is static and outlives a test, so a phone code set in one would change the number
// format in the next. TearDown also runs after a failed assertion.
class KioskKeypad : public ::testing::Test {
protected:
    void TearDown() override { DataConstants::clear(); }
    // Sends one key per press, as the model expects, so "x" inside a string acts as the delete key
    // between digits.
    static void type(PhoneKeypadModel& keypad, const QString& keys) {
        for (const QChar k : keys) {
            keypad.press(QString(k));
        }
    }
};

TEST_F(KioskKeypad, NextHandsOverFromEightDigitsAndDisabledOnlyGreysIt) {
    const struct {
        const char* keys;
        bool disabled;
        bool blue;
        const char* handed;  // nullptr: nothing handed over
    } cases[] = {
        {"5125552", false, false, nullptr},          // 7 digits
        {"51255520", false, true, "51255520"},       // 8
        {"51255520051", false, true, "5125552005"},  // an eleventh digit is ignored
        {"5125552005", true, false, "5125552005"},   // no consent: grey, the screen decides
        {"512x", false, false, nullptr},
    };
    for (const auto& c : cases) {
        PhoneKeypadModel keypad;
        keypad.setDisabled(c.disabled);
        // A spy records only signals sent after it is created, so it must exist before "next" is
        // pressed.
        QSignalSpy handed(&keypad, &PhoneKeypadModel::handOver);
        type(keypad, QString::fromLatin1(c.keys));
        EXPECT_EQ(keypad.nextEnabled(), c.blue) << c.keys;
        keypad.press(QStringLiteral("next"));
        // Has to be an ASSERT: the first() call below needs a recorded signal.
        ASSERT_EQ(handed.size(), c.handed ? 1 : 0) << c.keys;
        if (c.handed) {
            EXPECT_EQ(handed.first().first().toString(), QString::fromLatin1(c.handed));
        }
    }
}

TEST_F(KioskKeypad, DeleteOnEmptyDoesNothingAndTheShopCodeDecidesTheFormat) {
    PhoneKeypadModel keypad;
    keypad.press(QStringLiteral("x"));
    EXPECT_EQ(keypad.digits(), QString());
    type(keypad, QStringLiteral("5125552"));
    EXPECT_EQ(keypad.formatted(), QStringLiteral("(512) 555-2"));
    type(keypad, QStringLiteral("005"));
    EXPECT_EQ(keypad.formatted(), QStringLiteral("(512) 555-2005"));
    // The code changes after the digits were typed, so this also shows that formatted() reads the
    // shop data on each call and that the digits are stored without punctuation.
    DataConstants::shopData.phoneCode = QStringLiteral("61");
    EXPECT_EQ(keypad.formatted(), QStringLiteral("5125552005"));
}

TEST_F(KioskKeypad, KeySizeFollowsTheWindowWidth) {
    const struct {
        // Widths come in pairs around a limit: 899 still gives 60 and 900 already gives 65, so a
        // limit belongs to the larger size.
        qreal width;
        int size;
    } cases[] = {{390, 60},  {899, 60},  {900, 65},  {1099, 65}, {1100, 70}, {1199, 70},
                 {1200, 75}, {1280, 75}, {1300, 80}, {1499, 80}, {1500, 95}, {1920, 95}};
    for (const auto& c : cases) {
        EXPECT_EQ(PhoneKeypadModel::keyDiameter(c.width), c.size) << c.width;
    }
}

TEST(KioskQrCode, ModuleCentresMatchTheEncoderWithTheQuietZoneKept) {
    const QString text = QStringLiteral("http://127.0.0.1:8080/checkin/shop-demo-1");
    const QrMatrix matrix = QrCodeImageProvider::encode(text);
    ASSERT_FALSE(matrix.isEmpty());
    const QImage image = QrCodeImageProvider::render(text, 320);
    // The quiet zone lies on both sides. A matrix 29 wide, for example, gives 29 + 2 * 4 = 37
    // modules, and the largest whole multiple within 320 is 296, or 8 pixels per module.
    const int modules = matrix.width + 2 * QrCodeImageProvider::kQuietZone;
    ASSERT_EQ(image.width(), image.height());
    ASSERT_EQ(image.width() % modules, 0);  // whole pixels per module: crisp
    EXPECT_LE(image.width(), 320);
    const int scale = image.width() / modules;
    EXPECT_GE(scale, 3);
    // The literal 4 here and in the centre below is the quiet zone's width and has to change
    // together with kQuietZone, or the samples shift off their modules.
    for (int y = -QrCodeImageProvider::kQuietZone; y < matrix.width + 4; ++y) {
        for (int x = -QrCodeImageProvider::kQuietZone; x < matrix.width + 4; ++x) {
            // Guards matrix.at() from coordinates outside the matrix, and makes the whole quiet
            // zone expected light.
            const bool inside = x >= 0 && y >= 0 && x < matrix.width && y < matrix.width;
            const bool dark = inside && matrix.at(x, y);
            // Sampling the middle avoids the module edges. At scale 8, x = -4 gives pixel 4, the
            // middle of the first quiet module.
            const QPoint centre((x + 4) * scale + scale / 2, (y + 4) * scale + scale / 2);
            ASSERT_EQ(qGray(image.pixel(centre)) < 128, dark) << x << "," << y;
        }
    }
    // The id of the picture round-trips through the provider.
    QrCodeImageProvider provider;
    QSize size;
    const QString source = QrCode::sourceOf(text);
    // Qt strips the scheme and provider name before it calls a provider, so the test does the same
    // by hand. The size output must report the picture's real size, not the requested 320.
    const QImage served = provider.requestImage(
        source.mid(QStringLiteral("image://plumeoqr/").size()), &size, QSize(320, 320));
    EXPECT_EQ(served, image);
    EXPECT_EQ(size, image.size());
}

TEST(KioskConfetti, StarPathHasTheFivePointsOfTheParticlesSize) {
    const QPainterPath star = ConfettiModel::starPath(QSizeF(20, 10));
    // The path's corners, the repeated start (the first outer point) dropped.
    QList<QPointF> corners;
    for (int i = 0; i < star.elementCount(); ++i) {
        const QPointF p = star.elementAt(i);
        // A path can repeat a point where a line starts, so neighbours closer than the tolerance
        // count as one corner.
        if (corners.isEmpty() || QLineF(corners.last(), p).length() > 1e-9) {
            corners.append(p);
        }
    }
    if (QLineF(corners.last(), corners.first()).length() < 1e-9) {
        corners.removeLast();  // the closing line back to the start
    }
    ASSERT_EQ(corners.size(), 10);
    EXPECT_EQ(corners.first(), QPointF(20, 10));
    // Outer and inner corners alternate, each inner one 36 degrees after its outer one. For i = 1
    // the outer angle is 72 degrees, giving about (13.09, 19.51), and the inner one 108 degrees,
    // giving about (8.76, 13.80).
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * M_PI / 5;
        const QPointF outer = corners.at(2 * i);
        const QPointF inner = corners.at(2 * i + 1);
        EXPECT_NEAR(outer.x(), 10 + 10 * qCos(a), 1e-9);
        EXPECT_NEAR(outer.y(), 10 + 10 * qSin(a), 1e-9);
        EXPECT_NEAR(inner.x(), 10 + 4 * qCos(a + M_PI / 5), 1e-9);
        EXPECT_NEAR(inner.y(), 10 + 4 * qSin(a + M_PI / 5), 1e-9);
    }
}

TEST(KioskConfetti, TheSameSeedGivesTheSameBurstThatFallsAndEnds) {
    ConfettiModel a(7);
    ConfettiModel b(7);
    a.play(5000);
    b.play(5000);
    // The first burst is there right after play(), before any step.
    ASSERT_EQ(a.particles().size(), ConfettiModel::kParticlesPerBurst);
    for (int i = 0; i < 30; ++i) {
        a.step(800);
        b.step(800);
    }
    // Must stop the test on a mismatch, because the loop indexes b with the size of a. Positions
    // are compared exactly, since equal seeds and equal steps repeat the same arithmetic.
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (qsizetype i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].color, b.particles()[i].color);
        const QSizeF size = a.particles()[i].size;
        EXPECT_TRUE(size.width() >= 20 && size.width() <= 30 && size.height() >= 10 &&
                    size.height() <= 15);
    }
    // Every direction: pieces went up and down, left and right of the origin.
    qreal minX = 0, maxX = 0, minY = 0;
    for (const ConfettiParticle& p : a.particles()) {
        minX = std::min(minX, p.position.x());
        maxX = std::max(maxX, p.position.x());
        minY = std::min(minY, p.position.y());
    }
    EXPECT_LT(minX, -20);
    EXPECT_GT(maxX, 20);
    EXPECT_LT(minY, -20);
    // Not looping: after the emission time gravity takes every piece out.
    for (int i = 0; i < 60 * 5 + 60 * 60 && !a.isDone(); ++i) {
        a.step(800);
    }
    EXPECT_TRUE(a.isDone());
}

}  // namespace
