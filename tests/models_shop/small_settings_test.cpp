/*
 * Checks how small shop models turn into JSON and back: subdomain records, social media links, the
 * blacklist and marketing campaigns. The tests build their input from literal JSON or from fields
 * set in place, then compare the parsed members or the written object, so they share no state. An
 * unset optional is left out by the subdomain request but written as null by the stored models. A
 * wrongly typed field throws JsonTypeError, except a blacklist type, which reads as unset.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "json_text.h"
#include "models/base/json_reader.h"
#include "models/blacklist/req_blacklist.h"
#include "models/campaign_marketing/campaign_marketing_dto.h"
#include "models/social_media/social_media_model.h"
#include "models/subdomain/subdomain_dto.h"
#include "models/subdomain/subdomain_req_dto.h"

namespace {

TEST(AliasRecords, RequestBodiesCarryOnlyWhatIsSet) {
    // tenantType and type are not set here, yet both are in the expected body, so they come from
    // the request's defaults.
    const QJsonObject rename = SubdomainReqDTO{.name = QStringLiteral("lotus")}.toJson();
    EXPECT_EQ(rename, obj(R"({"name": "lotus", "tenantType": "salon", "type": "subdomain"})"));
    // An explicit false counts as set. The writer has to ask whether the optional holds a value
    // and not whether it is true, or switching a record off would send nothing.
    const QJsonObject toggle = SubdomainReqDTO{.isActive = false}.toJson();
    EXPECT_EQ(toggle, obj(R"({"tenantType": "salon", "type": "subdomain", "isActive": false})"));
}

TEST(AliasRecords, AnswerWithoutDomain) {
    // createdAt is a JSON number with a fraction part and too large for 32 bits, so reading has to
    // keep a 64-bit value.
    const SubdomainResDTO res = SubdomainResDTO::fromJson(obj(R"({
        "subdomain": {"PK": "T#1", "SK": "A#1", "createdAt": 1700000000000.0, "updatedAt": 17,
                      "data": "lotus", "isActive": true, "status": "ACTIVE", "tenantId": "s1"},
        "domain": null})"));
    ASSERT_TRUE(res.subdomain.has_value());
    EXPECT_FALSE(res.domain.has_value());
    EXPECT_EQ(res.subdomain->createdAt, 1700000000000);
    // A missing key would read as Undefined, which does not equal the Null of QJsonValue(), so
    // this also proves that the key is written.
    EXPECT_EQ(res.toJson().value(QStringLiteral("domain")), QJsonValue());

    // An argument left out, or given as nullopt, keeps the current value: isActive stays true in
    // the renamed copy and changes when false is passed.
    const SubdomainDTO renamed = res.subdomain->copyWith(QStringLiteral("lotus2"));
    EXPECT_EQ(renamed.data, QStringLiteral("lotus2"));
    EXPECT_EQ(renamed.isActive, true);
    EXPECT_EQ(res.subdomain->copyWith(std::nullopt, false).isActive, false);
    // Unlike the request, a default record still writes its eight keys.
    EXPECT_EQ(SubdomainDTO{}.toJson().size(), 8);
    EXPECT_THROW(SubdomainDTO::fromJson(obj(R"({"createdAt": "now"})")), JsonTypeError);
}

TEST(SocialLinks, ReadWriteAndCompare) {
    // With isEnable and url absent, the flag falls back to false while the url stays unset and is
    // written as null.
    const SocialMediaModel off = SocialMediaModel::fromJson(obj(R"({"type": "yelp"})"));
    EXPECT_FALSE(off.isEnable);
    EXPECT_EQ(off.toJson(), obj(R"({"isEnable": false, "type": "yelp", "url": null})"));
    EXPECT_EQ(off.copyWith(), off);
    // Equal links must hash alike, or lookups in a QSet or QHash would miss them.
    EXPECT_EQ(qHash(off.copyWith()), qHash(off));
    EXPECT_NE(off, SocialMediaModel::fromJson(obj(R"({"type": "yelp", "isEnable": true})")));

    const auto res = SocialMediaResponse::fromJson(
        obj(R"({"socialMedias": [{"isEnable": true, "type": "facebook", "url": "https://f/x"}]})"));
    EXPECT_EQ(res.socialMedias->first().url, QStringLiteral("https://f/x"));
    // A null list stays an unset optional and does not become an empty list.
    EXPECT_FALSE(SocialMediaResponse::fromJson(obj(R"({"socialMedias": null})")).socialMedias);
    EXPECT_THROW(SocialMediaModel::fromJson(obj(R"({"isEnable": "yes"})")), JsonTypeError);
}

TEST(Blacklist, TypesByTheirExactText) {
    // This is the qualified enum name, not the JSON text, which is CUSTOMER_ID for the same value.
    EXPECT_EQ(blacklistTypeName(BlacklistType::customerId),
              QStringLiteral("BlacklistType.customerId"));
    // Matching is exact and case-sensitive. Other texts, numbers and null give no type instead of
    // throwing.
    const std::pair<QJsonValue, std::optional<BlacklistType>> cases[] = {
        {QStringLiteral("PHONE_NUMBER"), BlacklistType::phone},
        {QStringLiteral("EMAIL"), BlacklistType::email},
        {QStringLiteral("CUSTOMER_ID"), BlacklistType::customerId},
        {QStringLiteral("phone_number"), std::nullopt},
        {QStringLiteral("PHONE"), std::nullopt},
        {QJsonValue(3), std::nullopt},
        {QJsonValue(), std::nullopt},
    };
    for (const auto& [value, type] : cases) {
        EXPECT_EQ(BlacklistTypeConverter::fromJson(value), type);
    }
    EXPECT_EQ(BlacklistTypeConverter::toJson(BlacklistType::phone),
              QJsonValue(QStringLiteral("PHONE_NUMBER")));
    EXPECT_EQ(BlacklistTypeConverter::toJson(std::nullopt), QJsonValue());
}

TEST(Blacklist, GroupsRoundTripAndUnknownTypesKeepTheirValues) {
    const QJsonObject json = obj(R"({"backlistData": [
        {"type": "PHONE_NUMBER", "data": ["5550100", "5550101"]},
        {"type": "FAX", "data": ["123"]}]})");
    const ReqBlacklist list = ReqBlacklist::fromJson(json);
    ASSERT_EQ(list.backlistData->size(), 2);
    EXPECT_EQ(list.backlistData->at(0).type, BlacklistType::phone);
    // FAX is not a known type, so the group loses its type but keeps its numbers. Written back it
    // carries a null type, and the word FAX is gone.
    EXPECT_EQ(list.backlistData->at(1).type, std::nullopt);
    EXPECT_EQ(list.backlistData->at(1).data, QStringList{QStringLiteral("123")});

    const QJsonArray written = list.toJson().value(QStringLiteral("backlistData")).toArray();
    EXPECT_EQ(written.at(0).toObject(),
              json.value(QStringLiteral("backlistData")).toArray().at(0).toObject());
    EXPECT_EQ(written.at(1).toObject(), obj(R"({"type": null, "data": ["123"]})"));
    EXPECT_EQ(ReqBlacklist{}.toJson(), obj(R"({"backlistData": null})"));
    // The entries of data are checked too: a number among the strings throws.
    EXPECT_THROW(ReqBlacklist::fromJson(obj(R"({"backlistData": [{"data": [1]}]})")),
                 JsonTypeError);
}

TEST(Campaigns, TextsAndWrittenForm) {
    EXPECT_EQ(campaignMarketingTypeValue(CampaignMarketingType::active), QStringLiteral("active"));
    EXPECT_EQ(campaignMarketingTypeLabel(CampaignMarketingType::draft), QStringLiteral("Draft"));
    EXPECT_EQ(campaignMarketingTypeName(CampaignMarketingType::active),
              QStringLiteral("CampaignMarketingType.active"));

    CampaignMarketingDTO c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Spring");
    c.status = CampaignMarketingType::active;
    // 10:00 at an offset of seven hours is 03:00 UTC, the form in which sendAt is expected below,
    // with milliseconds and a Z.
    c.updatedAt = QDateTime(QDate(2026, 3, 10), QTime(10, 0), QTimeZone(7 * 3600));
    c.sendAt = c.updatedAt;
    const QJsonObject json = c.toJson();
    // The size counts unset fields as well, since createdAt and content are present as null.
    EXPECT_EQ(json.size(), 14);
    EXPECT_TRUE(json.value(QStringLiteral("createdAt")).isNull());
    EXPECT_TRUE(json.value(QStringLiteral("content")).isNull());
    EXPECT_EQ(json.value(QStringLiteral("status")), QJsonValue(QStringLiteral("active")));
    EXPECT_EQ(json.value(QStringLiteral("sendAt")),
              QJsonValue(QStringLiteral("2026-03-10T03:00:00.000Z")));
}

}  // namespace
