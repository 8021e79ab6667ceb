/*
 * Checks the plain functions behind the service form, with no server, holder or view. Stored
 * numbers are turned into field texts, the texts are compared with the stored service to find a
 * change, and they are read back into values from which the add or update body is built. The rule
 * that ties these steps together is that a field left alone must send the stored number and not
 * the shorter one on screen. Most tests therefore start from one stored service whose numbers lose
 * something when shown.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "screens/settings/services/service_detail/service_form_rules.h"

namespace {

using namespace service_form;

ServiceCategoryDTO category(const QString& id) {
    ServiceCategoryDTO c;
    c.id = id;
    c.name = id.toUpper();
    return c;
}

// The values are picked to expose losses: 1250 needs a thousands comma, 45.9 minutes has a
// fraction the field can't show, and the provider "archived" is missing from the staff lists used
// below. Tests that need other values change their own copy.
ServiceModel stored() {
    ServiceModel s;
    s.id = QStringLiteral("svc-1");
    s.name = QStringLiteral("Cut");
    s.description = QStringLiteral("Short");
    ProductMetadata m;
    m.cost = 1250;
    m.time = 45.9;
    m.bufferTime = 5;
    m.showApproximate = false;
    m.alias = QStringLiteral("kept alias");
    s.metadata = m;
    s.catalogIds = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    s.providerIds = QStringList{QStringLiteral("s1"), QStringLiteral("archived")};
    return s;
}

StaffModel member(const QString& id) {
    StaffModel m;
    m.id = id;
    return m;
}

TEST(ServiceFormRules, StoredValuesShowAsTheFieldsWriteThem) {
    const Texts t = textsOf(stored());
    EXPECT_EQ(t.price, QStringLiteral("$1,250"));
    // The fraction is cut off, not rounded: 45.9 shows as 45, where rounding would give 46.
    EXPECT_EQ(t.time, QStringLiteral("45"));
    EXPECT_EQ(t.buffer, QStringLiteral("5"));
    EXPECT_EQ(priceText(25.4), QStringLiteral("$25.40"));
    // Rounding to cents comes first and whole dollars then drop the cents: 19.999 becomes 20.00
    // and shows as $20, while 25.4 is padded to $25.40.
    EXPECT_EQ(priceText(19.999), QStringLiteral("$20"));
    EXPECT_EQ(priceValue(QStringLiteral("$25.40")), 25.4);
    EXPECT_EQ(timeText(0.0), QString());
    EXPECT_EQ(priceValue(QStringLiteral("$1,250")), 1250.0);
    EXPECT_EQ(priceValue(QString()), 0.0);
    // Non-digits are dropped and the rest is cut to four: "4a5.9x12" leaves 45912, then 4591. The
    // point goes too, so a typed fraction runs into the whole minutes.
    EXPECT_EQ(minutesInput(QStringLiteral("4a5.9x12")), QStringLiteral("4591"));
    // The word "default" is found anywhere in the name and in either case.
    EXPECT_EQ(categoryLabel(QStringLiteral("My DEFAULT list")), QStringLiteral("All services"));
    EXPECT_EQ(categoryLabel(QStringLiteral("Hair")), QStringLiteral("Hair"));
}

TEST(ServiceFormRules, ChangeCheck) {
    const QList<ServiceCategoryDTO> ab{category("a"), category("b")};
    struct Case {
        const char* what;
        std::function<void(Texts&, QList<ServiceCategoryDTO>&, bool&)> change;
        bool unchanged;
    };
    // Texts are compared with the stored service as it would be shown, so "45" equals a stored
    // 45.9 and retyping "$1,250" is no change. The order of the categories counts: b, a against a
    // stored a, b is an edit.
    const Case cases[] = {
        {"as stored", [](Texts&, QList<ServiceCategoryDTO>&, bool&) {}, true},
        {"name", [](Texts& t, auto&, bool&) { t.name += QLatin1Char('x'); }, false},
        {"price back and forth", [](Texts& t, auto&, bool&) { t.price = QStringLiteral("$1,250"); },
         true},
        {"price", [](Texts& t, auto&, bool&) { t.price = QStringLiteral("$1,251"); }, false},
        {"time as typed whole", [](Texts& t, auto&, bool&) { t.time = QStringLiteral("45"); },
         true},
        {"buffer", [](Texts& t, auto&, bool&) { t.buffer = QString(); }, false},
        {"categories reordered",
         [](Texts&, QList<ServiceCategoryDTO>& c, bool&) { c.swapItemsAt(0, 1); }, false},
        {"category removed", [](Texts&, QList<ServiceCategoryDTO>& c, bool&) { c.removeLast(); },
         false},
        {"approx", [](Texts&, auto&, bool& a) { a = true; }, false},
    };
    for (const Case& c : cases) {
        // Every case starts from fresh copies, as the change is made in place and would otherwise
        // carry over into the next one.
        Texts t = textsOf(stored());
        QList<ServiceCategoryDTO> selected = ab;
        bool approx = false;
        c.change(t, selected, approx);
        EXPECT_EQ(isUnchanged(t, selected, approx, stored()), c.unchanged) << c.what;
    }
    // A new form: empty is unchanged, any character is a change.
    EXPECT_TRUE(isUnchanged(Texts{}, {}, false, std::nullopt));
    // The braces fill the first member of Texts only and leave the others empty, so one character
    // in one field is enough.
    EXPECT_FALSE(isUnchanged(Texts{QStringLiteral("a")}, {}, false, std::nullopt));
}

TEST(ServiceFormRules, StaffPageMaySave) {
    const QList<StaffProvide> initial{{member("s1"), true}, {member("s2"), false}};
    struct Case {
        const char* what;
        std::optional<QList<StaffProvide>> now;
        bool asked;
        bool expected;
    };
    // Two conditions have to hold: at least one member is ticked, and either the ticks differ from
    // the loaded ones or the page was opened with asked set. The same list, with s1 ticked, is
    // therefore refused when asked is false and accepted when it is true.
    const Case cases[] = {
        {"not loaded", std::nullopt, false, false},
        {"nobody listed", QList<StaffProvide>{}, true, false},
        {"as loaded", initial, false, false},
        {"one more ticked", QList<StaffProvide>{{member("s1"), true}, {member("s2"), true}}, false,
         true},
        {"nobody ticked", QList<StaffProvide>{{member("s1"), false}, {member("s2"), false}}, false,
         false},
        {"asked and one ticked", initial, true, true},
        {"asked and nobody ticked",
         QList<StaffProvide>{{member("s1"), false}, {member("s2"), false}}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkStaffProvide(c.now, initial, c.asked), c.expected) << c.what;
    }
}

TEST(ServiceFormRules, AddBodyHasEveryMetadataKey) {
    Values v;
    v.name = QStringLiteral(" Cut ");
    v.description = QStringLiteral("d");
    v.price = 30;
    v.time = 45;
    v.buffer = 10;
    v.categoryIds = QStringList{QStringLiteral("a")};
    // The name keeps its outer blanks, so building the body does no trimming.
    const QJsonObject body = addBody(v, QStringList{QStringLiteral("s1")}, std::nullopt).toJson();
    EXPECT_EQ(body.value("name").toString(), QStringLiteral(" Cut "));
    EXPECT_EQ(body.value("providerIds").toArray(), QJsonArray{"s1"});
    EXPECT_EQ(body.value("catalogIds").toArray(), QJsonArray{"a"});
    const QJsonObject m = body.value("metadata").toObject();
    // QJsonObject returns its keys sorted, so the expected list has to be in alphabetical order,
    // whatever the order of insertion.
    EXPECT_EQ(m.keys(), QStringList({"alias", "bufferTime", "cost", "costPostfix", "image",
                                     "showApproximate", "time"}));
    // isNull is false for a missing key, so this also proves that the key was written, with null
    // as its value.
    EXPECT_TRUE(m.value("alias").isNull());
    EXPECT_TRUE(m.value("image").isNull());
    EXPECT_EQ(m.value("cost").toDouble(), 30.0);
}

TEST(ServiceFormRules, UpdateKeepsCentsFractionsAndUnlistedProviders) {
    ServiceModel s = stored();
    s.metadata->cost = 25.4;
    const QList<ServiceCategoryDTO> ab{category("a"), category("b")};
    Texts t = textsOf(s);
    t.name = QStringLiteral("Cut and style");
    // Covers the three ways a provider can stand: s1 is stored but now unticked, s2 is newly
    // ticked, and the stored "archived" isn't listed at all.
    const QList<StaffProvide> listed{{member("s1"), false}, {member("s2"), true}};

    const Values v = readValues(t, ab, false, s);
    // No value means the text still matches the stored number as shown. updateBody then takes the
    // number from the stored service, so 45.9 goes out and not the 45 on screen.
    EXPECT_FALSE(v.price.has_value());
    EXPECT_FALSE(v.time.has_value());
    const QJsonObject body = updateBody(s, v, false, listed, std::nullopt).toJson();
    const QJsonObject m = body.value("metadata").toObject();
    EXPECT_EQ(m.value("cost").toDouble(), 25.4);
    EXPECT_EQ(m.value("time").toDouble(), 45.9);
    EXPECT_EQ(m.value("image").toString(QStringLiteral("null")), QString());  // no picture: ""
    EXPECT_EQ(m.value("alias").toString(), QStringLiteral("kept alias"));
    EXPECT_EQ(body.value("name").toString(), QStringLiteral("Cut and style"));
    // s1 unticked on the form; the archived member is not listed and keeps the service.
    EXPECT_EQ(body.value("providerIds").toArray(), QJsonArray({"s2", "archived"}));

    t.price = QStringLiteral("$19.95");
    // The text now differs from the stored "$25.40", so it is parsed and its cents survive. The
    // time is still unedited at this point.
    EXPECT_EQ(readValues(t, ab, false, s).price, 19.95);
    t.price = QStringLiteral("$30");
    t.time = QStringLiteral("50");
    const Values edited = readValues(t, ab, false, s);
    EXPECT_EQ(edited.price, 30.0);
    EXPECT_EQ(edited.time, 50.0);
}

}  // namespace
