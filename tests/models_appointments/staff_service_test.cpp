/*
 * Pins how staff, service and category records read JSON, derive values from it and write it back.
 * Most tests build a record with fromJson or by setting optional fields, then compare derived
 * values, key sets or a second read. The staff and service records have two outputs: toJson leaves
 * out a service's id, while toLocalJson keeps it and so serves for the round trips. Role and shop
 * zone are process-wide globals, so the tests that depend on them set them through scope objects
 * that put the old value back.
 */
#include <gtest/gtest.h>

#include "models/appointment/appointment_model.h"
#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"
#include "models/service/update_service_dto.h"
#include "models/staff/password_dto.h"
#include "models/staff/staff_model.h"
#include "record_test_support.h"

// A non-empty userId wins and an empty or unset one falls back to id. The exception is an Admin
// whose own id is empty or unset: that id is returned as it is, so an empty string stays empty and
// nullopt stays nullopt, although userId holds u1.
TEST(StaffRecord, StaffIdByRole) {
    const struct {
        std::optional<QString> id;
        std::optional<QString> userId;
        const char* role;
        std::optional<QString> expected;
    } cases[] = {
        {QStringLiteral("r1"), QStringLiteral("u1"), "Admin", QStringLiteral("u1")},
        {QStringLiteral("r1"), QStringLiteral("u1"), "Staff", QStringLiteral("u1")},
        {QString(), QStringLiteral("u1"), "Staff", QStringLiteral("u1")},
        {QString(), QStringLiteral("u1"), "Admin", QString()},
        {std::nullopt, QStringLiteral("u1"), "Admin", std::nullopt},
        {QStringLiteral("r1"), QString(), "Staff", QStringLiteral("r1")},
        {QStringLiteral("r1"), std::nullopt, "Admin", QStringLiteral("r1")},
    };
    for (const auto& c : cases) {
        // Lives for one pass only: its destructor restores the previous role before the next case
        // sets its own.
        const RoleScope role(QString::fromLatin1(c.role));
        StaffModel s;
        s.id = c.id;
        s.userId = c.userId;
        EXPECT_EQ(s.staffId(), c.expected) << c.role;
    }
}

// Lane 0 has the bare name and id, while lane 3 carries its number in lastName and userId. A
// negative number such as -2 adds no suffix either, so it yields the same id as lane 0.
TEST(StaffRecord, AnyoneLanes) {
    const StaffModel first = StaffModel::genAnyone(0);
    EXPECT_EQ(first.firstName, QStringLiteral("Anyone"));
    EXPECT_EQ(first.fullName, QStringLiteral("Anyone"));
    EXPECT_EQ(first.id, QStringLiteral("anyone"));
    EXPECT_EQ(first.staffId(), QStringLiteral("anyone"));
    const StaffModel third = StaffModel::genAnyone(3);
    EXPECT_EQ(third.lastName, QStringLiteral("Anyone 3"));
    EXPECT_EQ(third.userId, QStringLiteral("anyone3"));
    EXPECT_EQ(StaffModel::genAnyoneId(-2), QStringLiteral("anyone"));
    EXPECT_FALSE(third.metadata.has_value());
    EXPECT_FALSE(third.products.has_value());
}

// Optional fields have three states here: unset, set but empty, and set with text. An empty
// fullName or email counts as missing and triggers the fallback.
TEST(StaffRecord, NamesEmailAndCopies) {
    StaffModel s;
    s.fullName = QString();
    s.firstName = QStringLiteral("Ann");
    EXPECT_EQ(s.getFullName(), QStringLiteral("Ann"));
    s.lastName = QString();
    // An empty but set last name still brings the separating space, hence the trailing blank; with
    // lastName unset, as above, there is none.
    EXPECT_EQ(s.getFullName(), QStringLiteral("Ann "));
    s.fullName = QStringLiteral("Ann Lee");
    EXPECT_EQ(s.getFullName(), QStringLiteral("Ann Lee"));

    EXPECT_FALSE(s.getEmail().has_value());
    // The metadata optional must hold a value before its email can be assigned through the arrow.
    s.metadata = MetaDataDTO{};
    s.metadata->email = QStringLiteral("meta@example.com");
    s.email = QString();
    EXPECT_EQ(s.getEmail(), QStringLiteral("meta@example.com"));
    s.email = QStringLiteral("own@example.com");
    EXPECT_EQ(s.getEmail(), QStringLiteral("own@example.com"));

    // A photo edit never re-activates an archived member.
    s.status = QStringLiteral("ARCHIVE");
    // copyWith hands the lambda a copy to edit, so s keeps its values. Because the lambda works on
    // the real fields, it can also clear one, as the status reset below shows.
    const StaffModel edited =
        s.copyWith([](StaffModel& m) { m.avatar = QStringLiteral("pic.png"); });
    EXPECT_EQ(edited.status, QStringLiteral("ARCHIVE"));
    EXPECT_EQ(edited.avatar, QStringLiteral("pic.png"));
    EXPECT_FALSE(s.copyWith([](StaffModel& m) { m.status.reset(); }).status.has_value());
}

TEST(StaffRecord, ReadWriteAndEquality) {
    // The fractions are deliberate: whole-number fields drop them, so 10.7 reads as 10 and 9.9 as
    // 9. The appointment's item is a string that itself contains JSON and must be parsed a second
    // time to reach i1.
    const QJsonObject json = jsonObject(R"({
        "firstName": "Ann", "id": "r1", "available": true,
        "metadata": {"bufferTime": 10.7, "isAllowLogin": true,
                     "businessHours": [{"day": 1, "startHour": 9.9, "startMinute": 0, "endHour": 17, "endMinute": 30, "offline": false}]},
        "workingHours": [{"date": "2024-01-05", "startHour": 9}],
        "products": [{"id": "s1", "name": "Manicure", "catalogName": "Hands", "time": 45}],
        "appointments": [{"id": "a1", "items": ["{\"id\": \"i1\"}"]}]})");
    const StaffModel s = StaffModel::fromJson(json);
    EXPECT_EQ(s.metadata->bufferTime, 10);
    EXPECT_EQ(s.metadata->businessHours->first().startHour, 9);
    EXPECT_EQ(s.appointments->first().items->first().id, QStringLiteral("i1"));

    const QJsonObject written = s.toJson();
    // Seven keys went in and sixteen come out, so fields that were not set are written too. The
    // metadata likewise grows from three keys to fourteen. A new field in either record changes
    // these counts.
    EXPECT_EQ(written.size(), 16);
    EXPECT_EQ(written.value(QStringLiteral("metadata")).toObject().size(), 14);
    EXPECT_EQ(written.value(QStringLiteral("metadata"))[QStringLiteral("businessHours")][0]
                  .toObject()
                  .size(),
              6);
    // The wire form of a service has no id; the device form keeps it.
    EXPECT_FALSE(written[QStringLiteral("products")][0].toObject().contains(QStringLiteral("id")));
    const QJsonObject local = s.toLocalJson();
    EXPECT_EQ(local[QStringLiteral("products")][0][QStringLiteral("id")],
              QJsonValue(QStringLiteral("s1")));
    // The round trip goes through the local form because the wire form would lose the product id
    // s1.
    EXPECT_EQ(StaffModel::fromJson(local), s);

    // Lists compare by value: a second read of the same JSON is equal.
    EXPECT_EQ(StaffModel::fromJson(json), s);
    EXPECT_EQ(qHash(StaffModel::fromJson(json)), qHash(s));
    // Unset differs from true in comparison, so clearing one flag is enough to make the records
    // unequal.
    StaffModel unavailable = s;
    unavailable.available.reset();
    EXPECT_NE(unavailable, s);

    // One wrong type per text: a number for a string, a number inside a list of objects, a string
    // for a boolean, an object for a list, and a string for a number. A bad value in a nested
    // record fails the whole read.
    for (const char* bad :
         {R"({"id": 1})", R"({"products": [1]})", R"({"metadata": {"isPrivate": "no"}})",
          R"({"workingHours": {"day": 1}})", R"({"metadata": {"bufferTime": "10"}})"}) {
        EXPECT_THROW(StaffModel::fromJson(jsonObject(bad)), JsonTypeError) << bad;
    }
    PasswordDTO password;
    password.password = QStringLiteral("x");
    EXPECT_EQ(password.toJson(), jsonObject(R"({"password": "x"})"));
}

// New York is five hours behind UTC on these dates. The late booking at 04:30Z on 1 March is
// therefore 23:30 on 29 February in the shop, while 15:00Z is 10:00 on 1 March. Bookings with a
// missing or unreadable date are skipped and do not fail the call.
TEST(StaffRecord, AppointmentsOnADayInTheShopZone) {
    const ShopZoneScope zone(QStringLiteral("America/New_York"));
    const StaffModel s = StaffModel::fromJson(jsonObject(R"({"appointments": [
        {"id": "late", "fromDate": "2024-03-01T04:30:00Z"},
        {"id": "none"},
        {"id": "bad", "fromDate": "garbage"},
        {"id": "next", "fromDate": "2024-03-01T15:00:00Z"}]})"));
    const QList<AppointmentModel> onLeapDay =
        s.getAptListOnDate(QDateTime(QDate(2024, 2, 29), QTime(12, 0)));
    // Stops the test on a wrong count, since the next line indexes the first element.
    ASSERT_EQ(onLeapDay.size(), 1);
    EXPECT_EQ(onLeapDay[0].id, QStringLiteral("late"));
    EXPECT_EQ(s.getAptListOnDate(QDateTime(QDate(2024, 3, 1), QTime(0, 0))).first().id,
              QStringLiteral("next"));
    EXPECT_TRUE(StaffModel{}.getAptListOnDate(QDateTime::currentDateTime()).isEmpty());
}

TEST(ServiceRecord, WireFormLeavesOutIdCatalogNameAndUnsetKeys) {
    const QJsonObject json = jsonObject(R"({
        "id": "s1", "catalogId": "c1", "catalogName": "Hands", "name": "Manicure", "time": 45.9,
        "providerIds": ["a", "b"], "catalogs": [{"position": 3}],
        "metadata": {"time": 45, "cost": 30.5, "bufferTime": 5.5}})");
    const ServiceModel s = ServiceModel::fromJson(json);
    // The service's own time is a whole number, so 45.9 becomes 45, whereas the metadata's time is
    // compared as a double. The metadata's bufferTime is cut from 5.5 to 5.
    EXPECT_EQ(s.time, 45);
    EXPECT_EQ(s.metadata->time, 45.0);
    EXPECT_EQ(s.metadata->bufferTime, 5);
    const QJsonObject written = s.toJson();
    // QJsonObject returns its keys sorted, so the expected list must be alphabetical. Unset fields
    // are absent at this level, but the metadata object below writes seven keys from the three it
    // was given.
    EXPECT_EQ(written.keys(),
              (QStringList{"catalogId", "catalogs", "metadata", "name", "providerIds", "time"}));
    EXPECT_EQ(written[QStringLiteral("metadata")].toObject().size(), 7);
    EXPECT_EQ(s.toLocalJson()[QStringLiteral("id")], QJsonValue(QStringLiteral("s1")));
    EXPECT_EQ(ServiceModel::fromJson(s.toLocalJson()), s);

    // List elements are checked one by one: a number or a null among the strings fails the read,
    // and so does an object where a list belongs.
    EXPECT_THROW(ServiceModel::fromJson(jsonObject(R"({"providerIds": ["a", 1]})")), JsonTypeError);
    EXPECT_THROW(ServiceModel::fromJson(jsonObject(R"({"catalogIds": [null]})")), JsonTypeError);
    EXPECT_THROW(ServiceModel::fromJson(jsonObject(R"({"catalogs": {}})")), JsonTypeError);

    UpdateServiceDTO update;
    update.productIds = QStringList{QStringLiteral("s1")};
    EXPECT_EQ(update.toJson(), jsonObject(R"({"productIds": ["s1"]})"));
}

// The accepted labels include the word none, which is a real label and not the same as an unset
// one. A partial word such as any is refused, as are empty and unset labels.
TEST(ServiceRecord, LabelsAndEquality) {
    const std::pair<std::optional<QString>, bool> labels[] = {{QStringLiteral("Anyone"), true},
                                                              {QStringLiteral("REQUESTED"), true},
                                                              {QStringLiteral("none"), true},
                                                              {QString(), false},
                                                              {std::nullopt, false},
                                                              {QStringLiteral("any"), false}};
    for (const auto& [label, valid] : labels) {
        ServiceModel s;
        s.label = label;
        EXPECT_EQ(s.labelIsValid(), valid)
            << label.value_or(QStringLiteral("<none>")).toStdString();
    }

    // The provider is a staff record that holds services of its own, so comparison has to descend
    // through both types. Changing one name inside the provider must make the outer services
    // unequal.
    const QJsonObject json =
        jsonObject(R"({"id": "s1", "provider": {"id": "st", "products": [{"id": "x"}]}})");
    EXPECT_EQ(ServiceModel::fromJson(json), ServiceModel::fromJson(json));
    ServiceModel other = ServiceModel::fromJson(json);
    other.provider->firstName = QStringLiteral("Ann");
    EXPECT_NE(other, ServiceModel::fromJson(json));
}

// The position comes from the first catalog of the first product, so the first case gives 3 and
// not 9. An empty or missing category id gives -1 even when a position is present. With an id, a
// missing position gives 0. A fractional 2.5 also gives 0 and is not cut to 2.
TEST(ServiceCategory, PositionAndWriter) {
    const struct {
        const char* json;
        int expected;
    } cases[] = {
        {R"({"id": "c1", "products": [{"catalogs": [{"position": 3}]}, {"catalogs": [{"position": 9}]}]})",
         3},
        {R"({"id": "c1", "products": [{"catalogs": []}]})", 0},
        {R"({"id": "c1", "products": [{"catalogs": [{"name": "x"}]}]})", 0},
        {R"({"id": "c1", "products": []})", 0},
        {R"({"id": "c1"})", 0},
        {R"({"id": "", "products": [{"catalogs": [{"position": 3}]}]})", -1},
        {R"({"products": [{"catalogs": [{"position": 3}]}]})", -1},
        // Unusable entries give 0 instead of failing the caller.
        {R"({"id": "c1", "products": [{"catalogs": [{"position": "3"}]}]})", 0},
        {R"({"id": "c1", "products": [{"catalogs": [{"position": 2.5}]}]})", 0},
        {R"({"id": "c1", "products": [{"catalogs": ["x"]}]})", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ServiceCategoryDTO::fromJson(jsonObject(c.json)).categoryPosition(), c.expected)
            << c.json;
    }
    ServiceCategoryDTO empty;
    // Unset fields are written as null here, unlike in the update record above, which leaves them
    // out.
    EXPECT_EQ(empty.toJson(),
              jsonObject(R"({"id": null, "name": null, "description": null, "products": null})"));
}
