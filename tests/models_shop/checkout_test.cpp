/*
 * Pins the checkout record and the Money type it stores its amounts in. JSON numbers are rounded
 * to whole cents on reading, sums are done in cents, and toJson turns them back into decimal
 * numbers. Unset fields are left out of the output, so the tests compare complete key sets and
 * objects. Malformed input is reported by a JsonTypeError from fromJson, while Money itself
 * reports an unusable amount by returning an empty optional.
 */
#include <gtest/gtest.h>

#include "json_text.h"
#include "models/base/json_reader.h"
#include "models/checkout/checkout_dto.h"

namespace {

// Absent keys stay unset on reading and produce no key on writing, for the checkout and for a
// single product line alike.
TEST(CheckoutRecord, EmptyCheckoutWritesNothing) {
    const CheckoutDTO empty = CheckoutDTO::fromJson({});
    EXPECT_FALSE(empty.appointmentId || empty.productCheckouts || empty.paymentCheckouts ||
                 empty.createDate || empty.tip || empty.total || empty.ticketNumber);
    EXPECT_TRUE(empty.toJson().isEmpty());
    EXPECT_TRUE(ProductCheckoutDTO{}.toJson().isEmpty());
}

TEST(CheckoutRecord, ReadsAndWritesNumbersAndParts) {
    const CheckoutDTO c = CheckoutDTO::fromJson(obj(R"({
        "appointmentId": "apt-1", "status": "payment", "ticketNumber": 12.9, "pointToReward": 3,
        "tip": 5, "subtotal": 45.5, "total": 50.5,
        "productCheckouts": [{"cost": 45.5, "discount": 0, "finalPrice": 45.5, "id": "l1",
                              "name": "Gel", "productId": "p1", "staffId": "s1"}],
        "paymentCheckouts": [{"type": "card", "amount": 25.5},
                             {"type": "cash", "amount": 25, "id": "x", "cardDigit": "4242"}]})"));
    // Counts are cut to whole numbers, so 12.9 reads as 12, whereas amounts are scaled to cents:
    // 25 becomes 2500 and 5 becomes 500.
    EXPECT_EQ(c.ticketNumber, 12);
    EXPECT_EQ(c.paymentCheckouts->at(1).amount, Money::fromCents(2500));
    EXPECT_EQ(c.tip, Money::fromCents(500));

    const QJsonObject written = c.toJson();
    // Both sides are sorted, so only the set of keys matters and not the order in which they are
    // listed.
    EXPECT_EQ(sortedKeys(written),
              sorted({"appointmentId", "status", "ticketNumber", "pointToReward", "tip", "subtotal",
                      "total", "productCheckouts", "paymentCheckouts"}));
    const QJsonArray parts = written.value(QStringLiteral("paymentCheckouts")).toArray();
    // The card part was read without id or cardDigit and must not gain them on the way out.
    EXPECT_EQ(parts.at(0).toObject(), obj(R"({"type": "card", "amount": 25.5})"));
    EXPECT_EQ(parts.at(1).toObject(),
              obj(R"({"type": "cash", "amount": 25, "id": "x", "cardDigit": "4242"})"));
    // A discount of 0 is a set value and has to be written; only unset fields are dropped.
    EXPECT_EQ(written.value(QStringLiteral("productCheckouts")).toArray().at(0).toObject(),
              obj(R"({"cost": 45.5, "discount": 0, "finalPrice": 45.5, "id": "l1",
                      "name": "Gel", "productId": "p1", "staffId": "s1"})"));
}

// A payment part must have both type and amount, unlike a product line, whose fields may all be
// absent but must have the right type when present. Dates must be readable date strings. The tip
// of 1e300 is a valid JSON number but far too large to hold as cents.
TEST(CheckoutRecord, MalformedPartsAndKindsFailTheRead) {
    const char* cases[] = {
        R"({"paymentCheckouts": [{"amount": 10}]})",
        R"({"paymentCheckouts": [{"type": "cash"}]})",
        R"({"paymentCheckouts": [{"type": 1, "amount": 10}]})",
        R"({"paymentCheckouts": [{"type": "cash", "amount": "10"}]})",
        R"({"paymentCheckouts": ["cash"]})",
        R"({"productCheckouts": {"cost": 1}})",
        R"({"productCheckouts": [{"cost": "1"}]})",
        R"({"appointmentId": 7})",
        R"({"createDate": 1700000000})",
        R"({"createDate": "yesterday"})",
        R"({"tip": 1e300})",
    };
    for (const char* json : cases) {
        EXPECT_THROW(CheckoutDTO::fromJson(obj(json)), JsonTypeError) << json;
    }
}

// The offset is applied and then replaced by Z: 10:00 at +07:00 becomes 03:00, and 23:30 at -02:00
// becomes 01:30 on the next day. Milliseconds are written even when the input has none.
TEST(CheckoutRecord, DatesAreWrittenInUtcWithMillisecondsAndZ) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-10T10:00:00+07:00", "2026-03-10T03:00:00.000Z"},
        {"2026-03-10T10:00:00.250-05:30", "2026-03-10T15:30:00.250Z"},
        {"2026-03-10T03:00:00Z", "2026-03-10T03:00:00.000Z"},
        {"2026-03-10T23:30:00-02:00", "2026-03-11T01:30:00.000Z"},
    };
    for (const auto& [in, out] : cases) {
        QJsonObject json{{QStringLiteral("createDate"), QString::fromLatin1(in)},
                         {QStringLiteral("lastModifiedDate"), QString::fromLatin1(in)}};
        const QJsonObject written = CheckoutDTO::fromJson(json).toJson();
        EXPECT_EQ(written.value(QStringLiteral("createDate")).toString(), QString::fromLatin1(out))
            << in;
        EXPECT_EQ(written.value(QStringLiteral("lastModifiedDate")).toString(),
                  QString::fromLatin1(out));
    }
}

TEST(CheckoutRecord, CopyKeepsWhatIsNotGiven) {
    const CheckoutDTO source = CheckoutDTO::fromJson(obj(R"({
        "appointmentId": "apt-1", "customerId": "c1", "status": "open", "ticketNumber": 7,
        "tip": 2, "subtotal": 10, "total": 12, "createDate": "2026-03-10T10:00:00Z",
        "productCheckouts": [{"id": "l1", "cost": 10}], "paymentCheckouts": []})"));
    // Only the named field is replaced. Comparing the whole output with the source plus a new
    // status also shows that the empty payment list survives the copy.
    const CheckoutDTO paid = source.copyWith({.status = QStringLiteral("close")});
    EXPECT_EQ(paid.status, QStringLiteral("close"));
    EXPECT_EQ(paid.toJson().size(), source.toJson().size());
    QJsonObject expected = source.toJson();
    expected.insert(QStringLiteral("status"), QStringLiteral("close"));
    EXPECT_EQ(paid.toJson(), expected);
    // An empty optional means keep, so copyWith cannot be used to clear a field: the ticket number
    // remains 7.
    EXPECT_EQ(source.copyWith({.ticketNumber = std::nullopt}).ticketNumber, 7);
    EXPECT_EQ(source.copyWith({.tip = Money::fromCents(350)}).tip, Money::fromCents(350));

    const ProductCheckoutDTO line = source.productCheckouts->first();
    const ProductCheckoutDTO edited =
        line.copyWith({.finalPrice = Money::fromCents(800), .staffName = QStringLiteral("Ann")});
    EXPECT_EQ(edited.cost, line.cost);
    EXPECT_EQ(edited.id, QStringLiteral("l1"));
    EXPECT_EQ(edited.finalPrice, Money::fromCents(800));
    EXPECT_EQ(edited.staffName, QStringLiteral("Ann"));
}

TEST(CheckoutRecord, LinesCompareByValue) {
    const QJsonObject json = obj(R"({"cost": 30, "discount": 10, "finalPrice": 27, "id": "l1",
                                     "name": "Gel", "productId": "p1"})");
    const ProductCheckoutDTO a = ProductCheckoutDTO::fromJson(json);
    const ProductCheckoutDTO b = ProductCheckoutDTO::fromJson(json);
    EXPECT_EQ(a, b);
    // Equal lines must hash alike, or lookups in hashed containers would miss them.
    EXPECT_EQ(qHash(a), qHash(b));
    // 30 and 30.0 are the same price.
    EXPECT_EQ(ProductCheckoutDTO::fromJson(obj(R"({"cost": 30.0})")),
              ProductCheckoutDTO::fromJson(obj(R"({"cost": 30})")));
    EXPECT_NE(a, a.copyWith({.staffId = QStringLiteral("s2")}));
}

// Amounts are held as cents: rounding from the wire and exact sums back to it.
TEST(Money, RoundsToCentsFromTheDecimalThatWasMeant) {
    // Halves round away from zero: 0.125 gives 13 and -0.125 gives -13. The double nearest to
    // 1.005 lies slightly below it, so plainly scaling and rounding its exact value would give
    // 100; the expected 101 follows the decimal as typed. 2.675 is the same kind of case. 0.004999
    // is truly below the half and gives 0.
    const std::pair<double, qint64> cases[] = {
        {10.0 / 3.0, 333},
        {20.0 / 3.0, 667},
        {100.0 / 3.0, 3333},
        {0.1 + 0.2, 30},
        {30.000000000000004, 3000},
        {1.005, 101},
        {2.675, 268},
        {0.125, 13},
        {0.005, 1},
        {0.004999, 0},
        {-1.005, -101},
        {-0.125, -13},
        {19.99, 1999},
        {0.07, 7},
        {12345678.91, 1234567891},
        {90000000000000.0, 9000000000000000},
        {1e-9, 0},
        {0.0, 0},
    };
    for (const auto& [dollars, cents] : cases) {
        const auto m = Money::fromDollars(dollars);
        // Must stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(m.has_value()) << dollars;
        EXPECT_EQ(m->cents(), cents) << QString::number(dollars, 'g', 17).toStdString();
    }
    // 1e20 dollars would be 1e22 cents, beyond the 64-bit limit of about 9.2e18. Infinity and NaN
    // have no cent value at all.
    EXPECT_FALSE(Money::fromDollars(1e20).has_value());
    EXPECT_FALSE(Money::fromDollars(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(Money::fromDollars(std::numeric_limits<double>::quiet_NaN()).has_value());
}

TEST(Money, SumsReachTheWireWithTwoDecimalsAtMost) {
    // Three lines of a third of $100, a tip of $0.10 and $0.20: cents add up exactly.
    CheckoutDTO c;
    // The optional list has to hold a value before lines can be appended through it.
    c.productCheckouts = QList<ProductCheckoutDTO>{};
    Money subtotal;
    for (int i = 0; i < 3; ++i) {
        ProductCheckoutDTO line;
        line.finalPrice = Money::fromDollars(100.0 / 3.0);
        // Each line is rounded to 33.33 before it is added, so the subtotal is 3 × 3333 = 9999
        // cents and not 100 dollars. With the tip of 10 + 20 = 30 cents the total is 10029.
        subtotal += *line.finalPrice;
        c.productCheckouts->append(line);
    }
    c.subtotal = subtotal;
    c.tip = *Money::fromDollars(0.1) + *Money::fromDollars(0.2);
    c.total = subtotal + *c.tip;
    const QByteArray text = compact(c.toJson());
    EXPECT_TRUE(text.contains("\"subtotal\":99.99")) << text.toStdString();
    // The trailing comma is part of the check: it rules out 0.30000000000000004, the result of
    // adding the two doubles directly. It relies on total following tip in the sorted keys.
    EXPECT_TRUE(text.contains("\"tip\":0.3,")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"total\":100.29")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"finalPrice\":33.33")) << text.toStdString();

    // Large sums stay exact to the cent.
    const Money large = Money::fromCents(987654321012) + Money::fromCents(1);
    EXPECT_EQ(compact(QJsonObject{{QStringLiteral("v"), large.toJson()}}),
              QByteArray("{\"v\":9876543210.13}"));
    // Converting to a double and back must land on the same cent, even at twelve digits.
    EXPECT_EQ(Money::fromDollars(large.dollars()), large);
}

}  // namespace
