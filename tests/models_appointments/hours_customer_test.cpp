/*
 * Covers the records around an appointment: working hours, time off, visit history and customers.
 * Each test reads small JSON objects, checks how values are converted or refused, and often writes
 * them back. The readers differ in strictness, above all for dates, where some fail on unreadable
 * text and others fall back. Calendar days depend on the shop's zone, so those tests hold a
 * ShopZoneScope.
 */
#include <gtest/gtest.h>

#include "models/appointment/history_appointment_model.h"
#include "models/customer/customer_model.h"
#include "models/customer/history_data_dto.h"
#include "models/customer/history_req_dto.h"
#include "models/customer/visit_customer_model.h"
#include "models/time_off/time_off_conflict_dto.h"
#include "models/time_off/time_off_dto.h"
#include "models/working_hour/staff_working_hour_model.h"
#include "record_test_support.h"

TEST(WorkingHours, EmptyDateAndWriter) {
    const ShopZoneScope zone(QStringLiteral("America/New_York"));
    const WorkingHoursModel h = WorkingHoursModel::fromJson(
        jsonObject(R"({"startHour": 9, "startMinute": 0, "endHour": 17.6})"));
    // The end minute is missing, and that alone makes the hours count as empty. Setting it in a
    // copy below is enough to change the answer.
    EXPECT_TRUE(h.isEmpty());
    EXPECT_EQ(h.endHour, 17);
    EXPECT_FALSE(h.dateValue().has_value());
    EXPECT_FALSE(h.copyWith([](WorkingHoursModel& w) { w.endMinute = 30; }).isEmpty());
    EXPECT_EQ(h.toJson().size(), 11);

    WorkingHoursModel dated;
    dated.date = QStringLiteral("2024-03-01T04:30:00Z");
    // 04:30 UTC on March 1 is 23:30 on February 29 in New York, so the day must be taken after the
    // conversion to the shop's zone.
    EXPECT_EQ(dated.dateValue()->date(), QDate(2024, 2, 29));
    dated.date = QStringLiteral("garbage");
    // Unreadable text gives the first day of 1970 in the shop's zone, while an unset date, checked
    // earlier, gives no value.
    EXPECT_EQ(dated.dateValue()->date(), QDate(1970, 1, 1));
    EXPECT_EQ(dated.dateValue()->offsetFromUtc(), -5 * 3600);

    const StaffWorkingHourModel staffHours = StaffWorkingHourModel::fromJson(
        jsonObject(R"({"id": "st", "workingHours": [{"day": 1}]})"));
    EXPECT_EQ(staffHours.workingHours->first().day, 1);
    // A number is not accepted as a boolean, not even 1.
    EXPECT_THROW(WorkingHoursModel::fromJson(jsonObject(R"({"enabled": 1})")), JsonTypeError);
}

TEST(TimeOff, DatesInTheShopZone) {
    const ShopZoneScope zone(QStringLiteral("US/Eastern"));
    const TimeOffDTO off = TimeOffDTO::fromJson(jsonObject(
        R"({"id": "t1", "fromDate": "2024-03-01T04:30:00Z", "toDate": "", "interval": 2.9})"));
    ASSERT_TRUE(off.fromDate.has_value());
    EXPECT_EQ(off.fromDate->date(), QDate(2024, 2, 29));
    // The date is moved into the shop's zone first and then cut to midnight. Cutting first would
    // leave it on March 1.
    EXPECT_EQ(off.fromDate->time(), QTime(0, 0));
    // Empty text counts as no date, but other text that cannot be read, such as "soon" below,
    // fails the whole read.
    EXPECT_FALSE(off.toDate.has_value());
    EXPECT_EQ(off.interval, 2);
    EXPECT_THROW(TimeOffDTO::fromJson(jsonObject(R"({"fromDate": "soon"})")), JsonTypeError);

    // Only set keys are written; dates go out in UTC with milliseconds.
    TimeOffDTO created;
    created.fromDate = QDateTime(QDate(2024, 7, 4), QTime(4, 0), Qt::UTC);
    created.toDate = QDateTime(QDate(2024, 7, 5), QTime(3, 59, 59, 999), Qt::UTC);
    created.note = QStringLiteral("Holiday");
    EXPECT_EQ(created.toJson(), jsonObject(R"({"fromDate": "2024-07-04T04:00:00.000Z",
                                               "toDate": "2024-07-05T03:59:59.999Z", "note": "Holiday"})"));

    const TimeOffConflictDTO conflict = TimeOffConflictDTO::fromJson(jsonObject(
        R"({"appointments": [{"id": "a", "items": ["{\"id\": \"i\"}", 3]}], "conflictCount": 1.0, "isConflict": true})"));
    // The element given as JSON text is decoded and kept, and the bare number is dropped.
    EXPECT_EQ(conflict.appointments->first().items->size(), 1);
    EXPECT_EQ(conflict.conflictCount, 1);
    const ResponseTimeOffDTO page =
        ResponseTimeOffDTO::fromJson(jsonObject(R"({"content": [{"id": "t1"}]})"));
    EXPECT_EQ(page.content->first().id, QStringLiteral("t1"));
}

// Turns history records into one line per item marked as main. Lines are numbered within their own
// record, so "A" and "B" become 1/2 and 2/2, and the other items appear as extras of the main item
// that lists them. The unknown status in the first record does not stop the read.
TEST(History, MainItemsNumberedWithTheirOwnExtras) {
    const QJsonObject record = jsonObject(R"({
        "id": "b1", "source": "CHECKIN_SITE", "status": "weird", "fromDate": "2024-01-05T10:00:00Z",
        "items": [
            {"id": "A", "metadata": {"isMain": true, "includedItems": [{"id": "x"}, {"id": "y"}]}},
            {"id": "B", "order": "kept?", "metadata": {"isMain": true, "includedItems": [{"id": "z"}]}},
            {"id": "x", "metadata": {"isMain": false}},
            {"id": "y"},
            {"id": "z", "metadata": {}}
        ]})");
    const QList<AppointmentModel> lines = HistoryAppointmentModel::filterAppointment(
        {HistoryAppointmentModel::fromJson(record),
         HistoryAppointmentModel::fromJson(
             jsonObject(R"({"items": [{"id": "lone", "order": "as read",
                                                          "metadata": {"isMain": true}}]})")),
         HistoryAppointmentModel::fromJson(jsonObject(R"({"items": [{"id": "extra only"}]})"))});
    // Two main items from the first record, one from the second and none from the third, whose
    // item is not marked as main.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].id, QStringLiteral("A"));
    EXPECT_EQ(lines[0].order, QStringLiteral("(1/2)"));
    // The source is set on the record, not on its items, so it has to be copied to each line and
    // its extras.
    EXPECT_EQ(lines[0].appointmentSource, QStringLiteral("CHECKIN_SITE"));
    const auto& aExtras = *lines[0].metadata->includedItems;
    ASSERT_EQ(aExtras.size(), 2);
    EXPECT_EQ(aExtras[0].id, QStringLiteral("x"));
    EXPECT_EQ(aExtras[1].appointmentSource, QStringLiteral("CHECKIN_SITE"));
    EXPECT_EQ(lines[1].order, QStringLiteral("(2/2)"));
    EXPECT_EQ(lines[1].metadata->includedItems->size(), 1);
    // The entry inside "includedItems" has just an id, while the item "z" in the record's own list
    // has metadata. Finding metadata here shows that the full item took the place of the short
    // entry.
    EXPECT_EQ(lines[1].metadata->includedItems->first().metadata.has_value(), true);
    // A lone main item is not numbered and keeps the order text it came with.
    EXPECT_EQ(lines[2].order, QStringLiteral("as read"));

    EXPECT_THROW(HistoryAppointmentModel::fromJson(jsonObject(R"({"customerPhone": 5551234})")),
                 JsonTypeError);
}

TEST(Customer, ReadEqualityAndMetadataTexts) {
    const char* json = R"({"userId": "c1", "firstName": "Bea", "points": 12.8, "phoneCode": "1",
        "phoneNumber": "5551234567", "isAllowToReceiveSMS": true,
        "metadata": {"zipCode": 12345, "stateCode": 7.5, "street": true, "address": null, "roomEnabled": false}})";
    const CustomerModel c = CustomerModel::fromJson(jsonObject(json));
    EXPECT_EQ(c.points, 12);
    EXPECT_EQ(c.phoneValue(), QStringLiteral("+15551234567"));
    // Text fields of the metadata also take numbers and booleans and store them as text. Null
    // still means no value.
    EXPECT_EQ(c.metadata->zipCode, QStringLiteral("12345"));
    EXPECT_EQ(c.metadata->stateCode, QStringLiteral("7.5"));
    EXPECT_EQ(c.metadata->street, QStringLiteral("true"));
    EXPECT_FALSE(c.metadata->address.has_value());

    CustomerModel noSms = c;
    noSms.isAllowToReceiveSMS = false;
    // The SMS permission is left out of equality and of the hash, so customers who differ in it
    // alone are the same. Metadata does count, as the changed zip code shows.
    EXPECT_EQ(noSms, c);
    EXPECT_EQ(qHash(noSms), qHash(c));
    EXPECT_EQ(CustomerModel::fromJson(jsonObject(json)), c);
    noSms.metadata->zipCode = QStringLiteral("99999");
    EXPECT_NE(noSms, c);

    // copyWith runs the given edit on a copy and returns it, so fields not mentioned carry over.
    // Because the edit works on the field itself, it can also clear one with reset().
    const CustomerMetadata month =
        c.metadata->copyWith([](CustomerMetadata& m) { m.monthOfBirth = QStringLiteral("5"); });
    EXPECT_EQ(month.zipCode, QStringLiteral("12345"));
    EXPECT_FALSE(c.metadata->copyWith([](CustomerMetadata& m) { m.dateOfBirth.reset(); })
                     .dateOfBirth.has_value());

    EXPECT_THROW(CustomerModel::fromJson(jsonObject(R"({"emailVerified": "yes"})")), JsonTypeError);
    // Conversion goes towards text and not towards booleans, so 1 is refused here although a
    // number is accepted as a zip code.
    EXPECT_THROW(CustomerModel::fromJson(jsonObject(R"({"metadata": {"salonEnabled": 1}})")),
                 JsonTypeError);
}

TEST(Customer, VisitsAndPointsHistory) {
    const VisitCustomerModel visit = VisitCustomerModel::fromJson(jsonObject(
        R"({"lastVisited": "2024-01-05T10:00:00Z", "totalVisit": 3, "points": 40.5, "note": "likes red"})"));
    EXPECT_EQ(visit.points, 40);
    const VisitCustomerModel more = visit.copyWith([](VisitCustomerModel& v) { v.points = 50; });
    EXPECT_EQ(more.note, QStringLiteral("likes red"));
    EXPECT_NE(more, visit);
    EXPECT_EQ(visit.toJson().size(), 7);
    // The note and the cut-down points survive writing and reading again.
    EXPECT_EQ(VisitCustomerModel::fromJson(visit.toJson()), visit);

    HistoryReqDTO req;
    req.tenantId = QStringLiteral("shop");
    req.eventType = QStringLiteral("CUSTOMER_POINT");
    req.limit = 25;
    req.offset = 0;
    // Unset keys are sent as null here, unlike in time off, where they are left out.
    EXPECT_EQ(req.toJson(),
              jsonObject(R"({"tenantId": "shop", "customerId": null, "eventType": "CUSTOMER_POINT",
                                           "limit": 25, "offset": 0, "eventDetail": null})"));

    const HistoryDataDTO entry = HistoryDataDTO::fromJson(jsonObject(
        R"({"create_by": "owner", "type": "ADD", "timestamp": "2024-01-05T10:00:00.000Z", "value": "5"})"));
    EXPECT_EQ(entry.timestamp, QDateTime(QDate(2024, 1, 5), QTime(10, 0), Qt::UTC));
    // The JSON key is "create_by", and entry.toJson() must use a key the reader knows for the
    // round trip below to hold.
    EXPECT_EQ(entry.createBy, QStringLiteral("owner"));
    EXPECT_EQ(HistoryDataDTO::fromJson(entry.toJson()), entry);
    EXPECT_FALSE(
        HistoryDataDTO::fromJson(jsonObject(R"({"timestamp": null})")).timestamp.has_value());
    // Null means no timestamp, but unreadable text and a plain number both fail; a number is not
    // taken as an epoch time.
    EXPECT_THROW(HistoryDataDTO::fromJson(jsonObject(R"({"timestamp": "later"})")), JsonTypeError);
    EXPECT_THROW(HistoryDataDTO::fromJson(jsonObject(R"({"timestamp": 5})")), JsonTypeError);
}
