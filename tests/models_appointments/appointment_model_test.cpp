/*
 * Takes the appointment record from reading JSON, through durations, dates and moves, to the
 * request bodies it writes. A record has its own dates plus extras in metadata->includedItems, and
 * most derived values combine the two. Small builders make records in memory, while one fixture
 * file supplies a full group for the read, write, equality and derived-value tests. The shop's
 * time zone is shared state, so tests whose results depend on it hold a ShopZoneScope while they
 * run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "models/appointment/appointment_model.h"
#include "models/base/record_shop_time.h"
#include "models/customer/customer_model.h"
#include "models/service/service_model.h"
#include "record_test_support.h"

namespace {

// EXPECT_TRUE records a failure but does not stop, so a file that cannot be opened still goes
// through the parser and comes back as an empty object. The caller's own checks then fail as well.
QJsonObject fixture(const QString& name) {
    // From the source tree, wherever the build tree is (a compile cache may hand the
    // compiler relative file names).
    QFile file(QStringLiteral(PLUMEO_SOURCE_DIR "/tests/models_appointments/fixtures/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Stores the dates as raw text with no check, which lets tests pass empty or unreadable ones. The
// group id matters to cloneForMoving, which hands the record back unmoved when that id is empty.
AppointmentModel item(const char* id, const char* from, const char* to) {
    AppointmentModel a;
    a.id = QString::fromLatin1(id);
    a.appointmentId = QStringLiteral("g");
    a.fromDate = QString::fromLatin1(from);
    a.toDate = QString::fromLatin1(to);
    return a;
}

// Works on its own copy of the record and replaces any metadata it already had.
AppointmentModel withExtras(AppointmentModel main, const QList<AppointmentModel>& extras) {
    MetadataModel m;
    m.includedItems = extras;
    main.metadata = m;
    return main;
}

}  // namespace

TEST(AppointmentRead, FixtureWithCoercedLists) {
    const AppointmentModel apt =
        AppointmentModel::fromJson(fixture(QStringLiteral("appointment_group.json")));
    EXPECT_EQ(apt.id, QStringLiteral("item-1"));
    EXPECT_EQ(apt.status, BookingStatus::CLOSE);
    EXPECT_FALSE(apt.type.has_value());
    EXPECT_FALSE(apt.isLite);
    ASSERT_TRUE(apt.metadata.has_value());
    EXPECT_EQ(apt.metadata->productCost, 30.0);
    // Objects and object texts kept in order; a text holding a list, bad JSON, numbers
    // and nulls dropped.
    ASSERT_TRUE(apt.metadata->includedItems.has_value());
    QStringList ids;
    for (const AppointmentModel& e : *apt.metadata->includedItems) {
        // An extra without an id becomes an empty entry, so it shows up in the comparison below
        // instead of vanishing.
        ids.append(e.id.value_or(QString()));
    }
    EXPECT_EQ(ids, (QStringList{"extra-1", "extra-2", "extra-3"}));
    // "items" holding one object as a JSON text.
    ASSERT_TRUE(apt.items.has_value());
    // first() must not be called on an empty list, hence the ASSERT.
    ASSERT_EQ(apt.items->size(), 1);
    EXPECT_EQ(apt.items->first().id, QStringLiteral("only-item"));
}

// Leniency applies to the elements of a list, not to the list itself: "items" given as a bare
// object or as a text fails. A wrong type inside one extra fails the whole read, and numbers are
// not taken from texts.
TEST(AppointmentRead, WrongTypesFailTheRead) {
    for (const char* json :
         {R"({"id": 5})", R"({"metadata": "x"})", R"({"items": 5})",
          R"({"items": "{\"id\": \"a\"}"})", R"({"items": {"id": "a"}})",
          R"({"isReminderSMS": "yes"})", R"({"metadata": {"productCost": "30"}})",
          R"({"metadata": {"includedItems": [{"id": 1}]}})"}) {
        EXPECT_THROW(AppointmentModel::fromJson(jsonObject(json)), JsonTypeError) << json;
    }
    // A text holding a list inside "items" is dropped, not a failure.
    EXPECT_EQ(AppointmentModel::fromJson(jsonObject(R"({"items": ["[1,2]"]})")).items->size(), 0);
    // Null leaves the field unset, while a list with nothing usable in it gives an empty list. The
    // two states stay distinct.
    EXPECT_FALSE(AppointmentModel::fromJson(jsonObject(R"({"items": null})")).items.has_value());
}

TEST(AppointmentWrite, AllKeysWithNullsAndReadsBack) {
    const AppointmentModel apt =
        AppointmentModel::fromJson(fixture(QStringLiteral("appointment_group.json")));
    const QJsonObject written = apt.toJson();
    EXPECT_EQ(written.size(), 20);
    EXPECT_FALSE(written.contains(QStringLiteral("isLite")));
    EXPECT_EQ(written.value(QStringLiteral("status")), QJsonValue(QStringLiteral("COMPLETED")));
    // isNull() is false for a missing key, so this also proves that "order" was written although
    // it has no value.
    EXPECT_TRUE(written.value(QStringLiteral("order")).isNull());
    EXPECT_EQ(written.value(QStringLiteral("metadata")).toObject().size(), 17);
    // The round trip compares equal even though "isLite" is not written, because equality ignores
    // that flag.
    EXPECT_EQ(AppointmentModel::fromJson(written), apt);

    // The constant and its written text differ: DELETE goes out as "DELETED", just as CLOSE goes
    // out as "COMPLETED" above.
    AppointmentModel deleted;
    deleted.status = BookingStatus::DELETE;
    EXPECT_EQ(deleted.toJson().value(QStringLiteral("status")),
              QJsonValue(QStringLiteral("DELETED")));
}

// The hash has to skip the same fields as equality, since equal records with different hashes
// would break lookups in a QHash or QSet.
TEST(AppointmentEquality, ByValueWithoutProviderNameOrLiteFlag) {
    const QJsonObject json = fixture(QStringLiteral("appointment_group.json"));
    AppointmentModel a = AppointmentModel::fromJson(json);
    AppointmentModel b = AppointmentModel::fromJson(json);
    // Lists compare by content: two reads of the same JSON are equal and hash alike.
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.providerName = QStringLiteral("Someone else");
    b.isLite = true;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // The provider name inside the metadata does count, unlike the one on the record itself.
    b.metadata->providerName = QStringLiteral("Someone else");
    EXPECT_NE(a, b);
    // Starts again from an equal copy, so the next difference comes from the note alone.
    b = a;
    b.items->first().note = QStringLiteral("changed");
    EXPECT_NE(a, b);
    // Lists of records compare with QList's own operator== too.
    EXPECT_NE(QList<AppointmentModel>{a}, QList<AppointmentModel>{b});
    EXPECT_EQ(QList<AppointmentModel>{a},
              QList<AppointmentModel>{AppointmentModel::fromJson(json)});
    EXPECT_EQ(QList<StaffModel>{StaffModel::genAnyone(1)},
              QList<StaffModel>{StaffModel::genAnyone(1)});
    EXPECT_NE(QList<ServiceModel>{ServiceModel{}}, QList<ServiceModel>{});
}

TEST(AppointmentDuration, ExtrasWithSpansOfAtLeastOneMinute) {
    const AppointmentModel apt =
        withExtras(item("m", "2024-01-05T10:00:00Z", "2024-01-05T10:45:00Z"),
                   {item("x", "2024-01-05T10:45:00Z", "2024-01-05T11:00:00Z"),
                    item("y", "2024-01-05T11:00:00Z", "2024-01-05T11:00:00Z"),
                    item("z", "2024-01-05T11:00:00Z", "2024-01-05T10:55:00Z")});
    // Main 45 + "x" 15 + "y" 0 = 60. "z" ends before it starts, and its -5 minutes are skipped
    // rather than subtracted, which would give 55.
    EXPECT_EQ(apt.getDuration(), 60);
    // Passing true leaves the extras out and gives the record's own span.
    EXPECT_EQ(apt.getDuration(true), 45);
    EXPECT_FALSE(apt.isAptLessThan15Minute());
    // The latest end among the record and its extras: "x" and "y" end at 11:00, after the main
    // item at 10:45 and "z" at 10:55.
    EXPECT_EQ(apt.tIncludeDate(), QDateTime(QDate(2024, 1, 5), QTime(11, 0), Qt::UTC));

    const AppointmentModel shortOne = item("s", "2024-01-05T10:00:00Z", "2024-01-05T10:15:59Z");
    EXPECT_EQ(shortOne.getDuration(), 15);  // whole minutes, toward zero
    // The limit is inclusive: a duration of exactly 15 whole minutes counts as short, despite the
    // method's name.
    EXPECT_TRUE(shortOne.isAptLessThan15Minute());
}

// The remembered duration must notice each kind of change: an extra edited in place, the list
// replaced, and the record's own dates changed in a copy.
TEST(AppointmentDuration, CacheFollowsTheContentOfTheExtras) {
    AppointmentModel apt = withExtras(item("m", "2024-01-05T10:00:00Z", "2024-01-05T10:45:00Z"),
                                      {item("x", "2024-01-05T10:45:00Z", "2024-01-05T11:00:00Z")});
    EXPECT_EQ(apt.getDuration(), 60);
    // Same list, content changed in place: the cache does not answer stale.
    (*apt.metadata->includedItems)[0].toDate = QStringLiteral("2024-01-05T11:30:00Z");
    // Main 45 + extra 45 (10:45 to 11:30) = 90.
    EXPECT_EQ(apt.getDuration(), 90);
    // A new list with the same content gives the same answer.
    apt.metadata->includedItems =
        QList<AppointmentModel>{item("x", "2024-01-05T10:45:00Z", "2024-01-05T11:30:00Z")};
    EXPECT_EQ(apt.getDuration(), 90);
    // A copy that changes its dates does not disturb the original.
    AppointmentModel copy = apt;
    copy.toDate = QStringLiteral("2024-01-05T10:30:00Z");
    // The copy's own span is now 30 minutes, plus 45 for the extra.
    EXPECT_EQ(copy.getDuration(), 75);
    EXPECT_EQ(apt.getDuration(), 90);
    // Asked again after the original has answered, so a cached value shared between the two copies
    // would show up here as 90.
    EXPECT_EQ(copy.getDuration(), 75);
}

// One of these spans is about 5.26 billion minutes, more than twice the largest int. The sum of
// three has to stop at that maximum instead of wrapping round.
TEST(AppointmentDuration, ExtremeSpansSaturate) {
    const AppointmentModel apt =
        withExtras(item("m", "0001-01-01T00:00:00Z", "9999-12-31T00:00:00Z"),
                   {item("x", "0001-01-01T00:00:00Z", "9999-12-31T00:00:00Z"),
                    item("y", "0001-01-01T00:00:00Z", "9999-12-31T00:00:00Z")});
    EXPECT_EQ(apt.getDuration(), std::numeric_limits<int>::max());
    EXPECT_GT(apt.getDuration(true), 0);
}

// One unreadable end of the span is enough to lose the result: "a" and "c" have a readable end
// date, yet their duration is 0 and tzTIncludeDate() has no value. Numbers fall back to 0, dates
// to no value and the text to empty.
TEST(AppointmentDuration, UnreadableDatesGiveNoValueInsteadOfFailing) {
    const AppointmentModel cases[] = {
        item("a", "", "2024-01-05T10:45:00Z"), item("b", "2024-13-05T10:00:00Z", ""),
        item("c", "yesterday", "2024-01-05T10:45:00Z"), AppointmentModel{}};
    for (const AppointmentModel& apt : cases) {
        EXPECT_EQ(apt.getDuration(), 0);
        EXPECT_EQ(apt.getDuration(true), 0);
        EXPECT_FALSE(apt.hasValidDates());
        EXPECT_FALSE(apt.tzFDate().has_value());
        EXPECT_FALSE(apt.tzTIncludeDate().has_value());
        EXPECT_TRUE(apt.time().isEmpty());
    }
}

// Accepts a fraction of a second, a space in place of "T", an offset without a colon, the compact
// form and an hour alone. The offset is applied each time: 09:30 at +05:45 is 03:45 in UTC.
TEST(AppointmentDates, LenientForms) {
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"2024-01-05T14:30:00Z", QDateTime(QDate(2024, 1, 5), QTime(14, 30), Qt::UTC)},
        {"2024-01-05T09:30:00.250-05:00",
         QDateTime(QDate(2024, 1, 5), QTime(14, 30, 0, 250), Qt::UTC)},
        {"2024-01-05 09:30:00-0500", QDateTime(QDate(2024, 1, 5), QTime(14, 30), Qt::UTC)},
        {"20240105T093000+05:45", QDateTime(QDate(2024, 1, 5), QTime(3, 45), Qt::UTC)},
        {"2024-01-05T09Z", QDateTime(QDate(2024, 1, 5), QTime(9, 0), Qt::UTC)},
    };
    for (const auto& c : cases) {
        AppointmentModel a;
        a.fromDate = QString::fromLatin1(c.text);
        ASSERT_TRUE(a.fDate().has_value()) << c.text;
        // Compares instants, so the zone in which fDate() expresses its result does not matter.
        EXPECT_EQ(a.fDate()->toMSecsSinceEpoch(), c.expected.toMSecsSinceEpoch()) << c.text;
    }
    AppointmentModel local;
    local.fromDate = QStringLiteral("2024-01-05T09:30:00");
    // A text without an offset is read in the machine's local time, not in UTC.
    EXPECT_EQ(local.fDate(), QDateTime(QDate(2024, 1, 5), QTime(9, 30), Qt::LocalTime));
}

TEST(AppointmentDates, ShopZoneStartEndAndTimeText) {
    const ShopZoneScope zone(QStringLiteral("America/New_York"));
    const AppointmentModel apt =
        withExtras(item("m", "2024-01-05T15:00:45Z", "2024-01-05T15:45:45Z"),
                   {item("x", "2024-01-05T15:45:00Z", "2024-01-05T16:15:00Z")});
    const QDateTime start = *apt.tzFDate();
    // 15:00:45 UTC is 10:00:45 in New York in January; the seconds are cut off, so the start is
    // exactly 10:00.
    EXPECT_EQ(start.time(), QTime(10, 0));
    EXPECT_EQ(start.offsetFromUtc(), -5 * 3600);
    // The extra ends at 16:15 UTC, later than the main item, so it sets the end shown here and in
    // time().
    EXPECT_EQ(apt.tzTIncludeDate()->time(), QTime(11, 15));
    EXPECT_EQ(apt.time(), QStringLiteral("Fri, Jan 05 2024, 10:00 AM - 11:15 AM"));
}

TEST(AppointmentDates, LatestEndWithExtras) {
    AppointmentModel noExtras = item("m", "2024-01-05T10:00:00Z", "garbage");
    // With no extras there is nothing to compare, and the record's own end text comes back as it
    // is, even when it cannot be read.
    EXPECT_EQ(noExtras.endDateIncludeExtra(), QStringLiteral("garbage"));

    const AppointmentModel tie =
        withExtras(item("m", "2024-01-05T10:00:00Z", "2024-01-05T10:30:00Z"),
                   {item("x", "", "2024-01-05T11:00:00Z"), item("y", "", "bad"),
                    item("z", "", "2024-01-05T06:00:00-05:00")});
    // "x" and "z" end at the same instant, 06:00-05:00 being 11:00 UTC, and the earlier one in the
    // list wins with its text unchanged. The unreadable "y" is passed over.
    EXPECT_EQ(tie.endDateIncludeExtra(), QStringLiteral("2024-01-05T11:00:00Z"));

    const AppointmentModel ownUnreadable = withExtras(item("m", "2024-01-05T10:00:00Z", "bad"),
                                                      {item("x", "", "2024-01-05T11:00:00Z")});
    // Once there are extras, the record's own end must be readable too. A good extra does not
    // stand in for it.
    EXPECT_FALSE(ownUnreadable.endDateIncludeExtra().has_value());
}

// Each item keeps its length and starts where the one before it ends, so the 15-minute gap between
// the main item and "x" closes. From 14:00 that gives 45 minutes to 14:45, 30 to 15:15 and 15 to
// 15:30.
TEST(AppointmentMove, ExtrasFollowBackToBack) {
    const ShopZoneScope zone(QStringLiteral("America/New_York"));
    AppointmentModel main = withExtras(item("m", "2024-01-05T15:00:00Z", "2024-01-05T15:45:00Z"),
                                       {item("x", "2024-01-05T16:00:00Z", "2024-01-05T16:30:00Z"),
                                        item("y", "2024-01-05T16:30:00Z", "2024-01-05T16:45:00Z")});
    main.providerName = QStringLiteral("Old");
    main.metadata->providerName = QStringLiteral("Old");
    const QDateTime at2pm(QDate(2024, 1, 5), QTime(14, 0), record_time::shopZone());

    const auto moved =
        main.cloneForMoving(at2pm, QStringLiteral("Cara"), QStringLiteral("staff-9"));
    ASSERT_TRUE(moved.has_value());
    // The new texts carry the shop's offset, whereas the dates before the move were in UTC.
    EXPECT_EQ(moved->fromDate, QStringLiteral("2024-01-05T14:00:00-05:00"));
    EXPECT_EQ(moved->toDate, QStringLiteral("2024-01-05T14:45:00-05:00"));
    EXPECT_EQ(moved->providerId, QStringLiteral("staff-9"));
    // The new name goes into the metadata and leaves the record's own field as it was. The new
    // provider id, in contrast, is set on the record and on its extras.
    EXPECT_EQ(moved->providerName, QStringLiteral("Old"));
    EXPECT_EQ(moved->metadata->providerName, QStringLiteral("Cara"));
    const auto& extras = *moved->metadata->includedItems;
    EXPECT_EQ(extras[0].fromDate, QStringLiteral("2024-01-05T14:45:00-05:00"));
    EXPECT_EQ(extras[0].toDate, QStringLiteral("2024-01-05T15:15:00-05:00"));
    EXPECT_EQ(extras[1].fromDate, QStringLiteral("2024-01-05T15:15:00-05:00"));
    EXPECT_EQ(extras[1].toDate, QStringLiteral("2024-01-05T15:30:00-05:00"));
    EXPECT_EQ(extras[1].providerId, QStringLiteral("staff-9"));
    EXPECT_EQ(moved->getDuration(), 90);

    // Without a group id the record itself comes back.
    AppointmentModel loose = main;
    // The optional holds an empty text here rather than nothing, and that counts as having no
    // group.
    loose.appointmentId = QString();
    EXPECT_EQ(loose.cloneForMoving(at2pm, QStringLiteral("Cara"), QStringLiteral("staff-9")),
              loose);
    // Without readable dates there is nothing to show.
    AppointmentModel broken = main;
    broken.toDate.reset();
    EXPECT_FALSE(broken.cloneForMoving(at2pm, QStringLiteral("Cara"), QStringLiteral("staff-9"))
                     .has_value());
}

namespace {

// A null id or appointmentId leaves the field unset, which differs from passing an empty text. The
// body tests rely on this, since services without an id are left out of the request.
ServiceModel service(const char* id, std::optional<int> time, std::optional<StaffModel> provider,
                     const char* appointmentId = nullptr) {
    ServiceModel s;
    if (id) {
        s.id = QString::fromLatin1(id);
    }
    s.time = time;
    s.provider = provider;
    s.label = QStringLiteral("requested");
    if (appointmentId) {
        s.appointmentId = QString::fromLatin1(appointmentId);
    }
    return s;
}

// A null userId leaves the field unset and "" sets it to empty text, so both ways of having no
// user id can be tested.
StaffModel staff(const char* id, const char* userId) {
    StaffModel m;
    m.id = QString::fromLatin1(id);
    if (userId) {
        m.userId = QString::fromLatin1(userId);
    }
    return m;
}

}  // namespace

// The service without an id is dropped, a missing time leaves "productTime" out, and a missing
// provider is written as null. "providerId" takes the staff member's userId, not the id. The
// start, 09:30 in New York, goes out as 14:30 UTC.
TEST(AppointmentBodies, CreateBody) {
    const ShopZoneScope zone(QStringLiteral("America/New_York"));
    const QDateTime start(QDate(2024, 1, 5), QTime(9, 30), record_time::shopZone());
    const QJsonObject body = AppointmentModel::toJsonCreate(
        QStringLiteral("cust-1"), start, QStringLiteral("note"),
        {service("s1", 45, staff("st-1", "u-1")), service(nullptr, 30, std::nullopt),
         service("s2", std::nullopt, std::nullopt)});
    const QJsonObject expected = jsonObject(R"({
        "label": "", "note": "note", "customerId": "cust-1",
        "products": [
            {"id": "s1", "anyone": false, "providerId": "u-1", "label": "requested", "productTime": 45},
            {"id": "s2", "anyone": false, "providerId": null, "label": "requested"}
        ],
        "date": "2024-01-05T14:30:00.000Z", "source": "SHOP_APP", "isReminderEmail": true, "isReminderSMS": true})");
    EXPECT_EQ(body, expected);
    // Without services "products" is still written, as an empty list.
    EXPECT_EQ(AppointmentModel::toJsonCreate(std::nullopt, start, std::nullopt, {})
                  .value(QStringLiteral("products")),
              QJsonValue(QJsonArray()));
}

// The body's "id" is the group's, not the edited item's. Each line names its service as
// "productId" and takes its own "id" from the service's appointmentId, leaving the key out when
// that is unset or empty. An empty or unset userId falls back to the staff id, as "st-2" and
// "st-3" show.
TEST(AppointmentBodies, UpdateBodyKeepsTheStaffMemberAttached) {
    AppointmentModel edited;
    edited.id = QStringLiteral("item-1");
    edited.appointmentId = QStringLiteral("group-1");
    const QDateTime start(QDate(2024, 1, 5), QTime(14, 30), Qt::UTC);
    const QJsonObject body = edited.toJsonUpdateApt(
        QStringLiteral("cust-1"), start, {}, QStringLiteral("n"),
        {service("s1", 45, staff("st-1", "u-1"), "item-1"),
         service("s2", std::nullopt, staff("st-2", ""), ""),
         service("s3", 15, staff("st-3", nullptr)), service(nullptr, 15, std::nullopt)});
    const QJsonObject expected = jsonObject(R"({
        "id": "group-1", "label": "", "note": "n", "customerId": "cust-1",
        "items": [
            {"productId": "s1", "id": "item-1", "anyone": false, "providerId": "u-1", "label": "requested", "productTime": 45},
            {"productId": "s2", "anyone": false, "providerId": "st-2", "label": "requested"},
            {"productId": "s3", "anyone": false, "providerId": "st-3", "label": "requested", "productTime": 15}
        ],
        "date": "2024-01-05T14:30:00.000Z", "source": "SHOP_APP", "isReminderEmail": true, "isReminderSMS": true})");
    EXPECT_EQ(body, expected);
    // "deletedItemIds" appears when there is something to delete; the body above, made with an
    // empty list, has no such key.
    const QJsonObject withDeleted =
        edited.toJsonUpdateApt(QStringLiteral("c"), start, {QStringLiteral("x")}, std::nullopt, {});
    EXPECT_EQ(withDeleted.value(QStringLiteral("deletedItemIds")),
              QJsonValue(QJsonArray{QStringLiteral("x")}));
}

TEST(AppointmentBodies, BlockedTimeAndReschedules) {
    // An offset of +05:45 also checks the minutes of the conversion: 09:30 becomes 03:45 UTC.
    const ShopZoneScope zone(QStringLiteral("Asia/Kathmandu"));
    const QDateTime start(QDate(2024, 1, 5), QTime(9, 30), record_time::shopZone());
    EXPECT_EQ(
        AppointmentModel::toJsonCreateBlockTime(start, QStringLiteral("lunch"),
                                                QStringLiteral("st-1"), 30),
        jsonObject(R"({"providerId": "st-1", "date": "2024-01-05T03:45:00.000Z", "duration": 30,
                             "title": "Blocked time", "note": "lunch", "anyone": false, "label": "",
                             "source": "SHOP_APP"})"));

    AppointmentModel single = AppointmentModel::fromJson(jsonObject(
        R"({"id": "i1", "metadata": {"label": "anyone", "productId": "p1", "note": "meta note"}})"));
    // Label, note and product id come from the item's metadata. The one reminder argument sets
    // both the SMS and the email key.
    EXPECT_EQ(
        single.toJsonRescheduleSingleItem(QStringLiteral("c1"), false, start,
                                          QStringLiteral("st-2"), QStringLiteral("g1"),
                                          QStringLiteral("i1")),
        jsonObject(R"({"id": "g1", "label": "anyone", "note": "meta note", "isReminderSMS": false,
                             "isReminderEmail": false, "customerId": "c1",
                             "items": [{"id": "i1", "productId": "p1", "providerId": "st-2", "anyone": false,
                                        "label": "anyone"}],
                             "date": "2024-01-05T03:45:00.000Z", "source": "SHOP_APP"})"));

    AppointmentModel group;
    group.note = QStringLiteral("own note");
    const QList<AppointmentModel> items{
        AppointmentModel::fromJson(
            jsonObject(R"({"id": "i1", "metadata": {"productId": "p1", "label": "none"}})")),
        AppointmentModel::fromJson(jsonObject(R"({"metadata": {"productId": "p2"}})")),
        AppointmentModel{}};
    // The note is the group's own, and every item moves to the new staff member. An item without
    // an id loses that key, while a missing product id or label is written as empty text, so even
    // a blank record keeps its place in the list.
    EXPECT_EQ(
        group.toJsonRescheduleWrappedGroup(QStringLiteral("c1"), true, start,
                                           QStringLiteral("st-2"), QStringLiteral("g1"), items),
        jsonObject(R"({"id": "g1", "label": "", "note": "own note", "isReminderSMS": true,
                             "isReminderEmail": true, "customerId": "c1",
                             "items": [{"id": "i1", "productId": "p1", "providerId": "st-2", "anyone": false, "label": "none"},
                                       {"productId": "p2", "providerId": "st-2", "anyone": false, "label": ""},
                                       {"productId": "", "providerId": "st-2", "anyone": false, "label": ""}],
                             "date": "2024-01-05T03:45:00.000Z", "source": "SHOP_APP"})"));
}

TEST(AppointmentDerived, IdsPairsCustomerAndServices) {
    const AppointmentModel apt =
        AppointmentModel::fromJson(fixture(QStringLiteral("appointment_group.json")));
    // These are the ids of the appointment records, main item first, and not those of the
    // services; staffIdServiceIds() below gives "svc-1" for the same main item.
    EXPECT_EQ(apt.serviceIds(), (QStringList{"item-1", "extra-1", "extra-2", "extra-3"}));
    EXPECT_EQ(apt.allAptInclude().size(), 4);
    const auto pairs = apt.staffIdServiceIds();
    ASSERT_EQ(pairs.size(), 1);  // extras carry no providerId of their own
    EXPECT_EQ(pairs[0].value(QStringLiteral("staffId")), QStringLiteral("staff-1"));
    EXPECT_EQ(pairs[0].value(QStringLiteral("serviceId")), QStringLiteral("svc-1"));

    // The customer is put together from fields on the appointment. It has the full name but no
    // separate first name, and an appointment without those fields gives no customer.
    const auto customer = apt.customer();
    ASSERT_TRUE(customer.has_value());
    EXPECT_EQ(customer->userId, QStringLiteral("cust-1"));
    EXPECT_EQ(customer->customerName, QStringLiteral("Bea Lim"));
    EXPECT_EQ(customer->phoneNumber, QStringLiteral("5551234567"));
    EXPECT_EQ(customer->email, QStringLiteral("bea@example.com"));
    EXPECT_FALSE(customer->firstName.has_value());
    EXPECT_FALSE(AppointmentModel{}.customer().has_value());
    EXPECT_TRUE(AppointmentModel{}.serviceIds().isEmpty());

    const QList<ServiceModel> services =
        apt.metadata->convertToListServices(QStringLiteral("staff-1"));
    // Of the three extras one becomes a service. Its record id moves to appointmentId and its
    // product id to id, which is the pairing toJsonUpdateApt reads when it writes its lines.
    ASSERT_EQ(services.size(), 1);
    EXPECT_EQ(services[0].id, QStringLiteral("svc-2"));
    EXPECT_EQ(services[0].appointmentId, QStringLiteral("extra-1"));
    EXPECT_EQ(services[0].time, 15);
    EXPECT_EQ(services[0].label, QStringLiteral("anyone"));
    EXPECT_EQ(services[0].provider->firstName, QStringLiteral("Ann"));
    EXPECT_EQ(services[0].provider->id, QStringLiteral("staff-1"));
    EXPECT_TRUE(MetadataModel{}.convertToListServices(QStringLiteral("staff-1")).isEmpty());
}
