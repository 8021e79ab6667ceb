/*
 * Feeds hand-written JSON to the payroll report and POS record readers, then checks the typed
 * fields, the sums, the money texts and the JSON written back. Reading runs from the report down
 * through its records to their totals, items and payloads, so a wrong type deep inside surfaces as
 * JsonTypeError from the outermost fromJson. The tests share no state.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "activity_test_support.h"
#include "models/base/json_reader.h"
#include "models/pos/pos_record_dto.h"

namespace {

// With no "data" key the optional stays unset, yet records() and grandTotal() still answer with an
// empty list and 0, so a caller can use them without checking first.
TEST(PayrollReport, EmptyReportHasNoRecords) {
    const PayrollReportDto report = PayrollReportDto::fromJson(QJsonObject());
    EXPECT_FALSE(report.data.has_value());
    EXPECT_TRUE(report.records().isEmpty());
    EXPECT_EQ(report.grandTotal(), 0);
}

TEST(PayrollReport, TotalsKeepCents) {
    const PayrollReportDto report = PayrollReportDto::fromJson(object(R"({
        "shopId": "s1", "period": {"from": "2025-03-01"}, "extraChargeSum": 3.7,
        "data": [
            {"staffId": "a", "totals": {"stTotal": 1234.56, "tip": 20.25, "commission": -0.5},
             "mappingExternalData": {"nickName": "Anna"}},
            {"staffId": "b", "totals": {"stTotal": 100.1}},
            {"staffId": "c", "totals": {}, "mappingExternalData": {}},
            {"staffId": "d"}
        ]})"));
    // Stops the test here on a wrong count, because the at() calls below index up to 3.
    ASSERT_EQ(report.records().size(), 4);
    const Totals totals = *report.records().at(0).totals;
    EXPECT_DOUBLE_EQ(*totals.stTotal, 1234.56);
    EXPECT_EQ(posAmountText(totals.stTotal), QStringLiteral("$1,234.56"));
    EXPECT_EQ(posAmountText(totals.tip), QStringLiteral("$20.25"));
    EXPECT_EQ(posAmountText(std::nullopt), QStringLiteral("$0.00"));
    // 1234.56 + 100.1 = 1334.66. Record "c" has empty totals and "d" has none, and both add
    // nothing. The tolerance allows for binary rounding in the sum.
    EXPECT_NEAR(report.grandTotal(), 1334.66, 1e-9);
    EXPECT_EQ(posAmountText(report.grandTotal()), QStringLiteral("$1,334.66"));
    // Whole-number fields drop the fraction; rounding 3.7 would have given 4.
    EXPECT_EQ(report.extraChargeSum, 3);
    EXPECT_EQ(report.records().at(0).nickName(), QStringLiteral("Anna"));
    EXPECT_EQ(report.records().at(2).nickName(), QString());
    EXPECT_EQ(report.records().at(3).nickName(), QString());
}

TEST(PayrollReport, CarriedValuesOfAnyKindAndStrictTypes) {
    const PosRecordDto record = PosRecordDto::fromJson(object(R"({
        "count": 2,
        "items": [{"id": "i1", "createdDate": "2025-03-03T10:00:00Z",
                   "dataPayload": {"firtName": 5, "mobile": {"n": 1}, "reservedDate": null,
                                   "tip": 12.75, "transDate": "2025-03-03T10:00:00Z",
                                   "timeStartedDate": 1741000000000}}]})"));
    const DataPayload& payload = *record.items->at(0).dataPayload;
    // Carried fields keep whatever JSON kind arrives, here a number, an object and a null, while
    // "tip" below is a whole number and turns 12.75 into 12.
    EXPECT_EQ(payload.firtName, QJsonValue(5));
    EXPECT_TRUE(payload.mobile.isObject());
    EXPECT_TRUE(payload.reservedDate.isNull());
    EXPECT_EQ(payload.tip, 12);
    // This value does not fit in 32 bits, so the field has to be 64 bits wide.
    EXPECT_EQ(payload.timeStartedDate, 1741000000000LL);
    const QJsonObject written = payload.toJson();
    EXPECT_EQ(written.size(), 43);
    // A missing key would give an undefined value, which differs from null, so this proves that
    // unset fields are written as null.
    EXPECT_EQ(written.value(QStringLiteral("displayDate")), QJsonValue());

    // Each text has one wrong value at a different place or depth. The two bad dates are proper
    // JSON strings, but text that does not parse as a date counts as a type error too.
    const char* const failing[] = {
        R"({"data": [{"items": [{"dataPayload": {"mainTech": 1}}]}]})",
        R"({"data": [{"items": [{"createdDate": "not a date"}]}]})",
        R"({"data": [{"items": [{"dataPayload": {"transDate": "3rd of March"}}]}]})",
        R"({"data": [{"totals": {"stTotal": "12"}}]})",
        R"({"data": [{"totals": []}]})",
        R"({"data": ["x"]})",
        R"({"data": {}})",
        R"({"period": "March"})",
        R"({"shopId": 5})",
        R"({"data": [{"mappingExternalData": {"nickName": 5}}]})",
        R"({"data": [{"mappingExternalData": {"offDays": {}}}]})",
    };
    for (const char* json : failing) {
        EXPECT_THROW(PayrollReportDto::fromJson(object(json)), JsonTypeError) << json;
    }
}

TEST(PayrollReport, StaffSecretsAreNeverKept) {
    const QJsonObject mapping = object(R"({
        "nickName": "Anna", "password": "hunter2", "passcode": "1234", "resetKey": "reset-key-value",
        "activationKey": "activation-key-value", "socialSecurity": "123-45-6789", "accountNo": "000123",
        "routingNo": "110000000", "nameOnAccount": "Anna A", "licenseNo": "L1",
        "driverLicenseNo": "D1", "email": "anna@shop.co"})");
    // A secret of an unexpected kind does not fail the report either: it is not read.
    QJsonObject odd = mapping;
    // Replaces the text passcode with a number of the same digits, so the search for "1234" below
    // would find it in either form.
    odd.insert(QStringLiteral("passcode"), 1234);
    const PosRecordDto record =
        PosRecordDto::fromJson(QJsonObject{{QStringLiteral("mappingExternalData"), odd}});
    // Searching the bytes of the whole record finds a leak at any depth. It is a plain substring
    // match, so a kept key containing a dropped name would fail as well.
    const QByteArray written = QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact);
    for (const QString& key : MappingExternalData::droppedKeys()) {
        EXPECT_FALSE(written.contains(key.toUtf8())) << key.toStdString();
    }
    for (const char* secret : {"hunter2", "1234", "123-45-6789", "000123", "110000000", "Anna A",
                               "reset-key-value", "activation-key-value"}) {
        EXPECT_FALSE(written.contains(secret)) << secret;
    }
    EXPECT_EQ(record.mappingExternalData->email, QStringLiteral("anna@shop.co"));
    EXPECT_EQ(record.nickName(), QStringLiteral("Anna"));
    EXPECT_EQ(record.mappingExternalData->toJson().size(), 80);
}

}  // namespace
