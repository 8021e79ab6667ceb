/*
 * Checks how records are read from JSON and written back, with no server involved. The main
 * concern is the difference between a missing, a null and a wrongly typed field.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include "models/auth/login_model.h"
#include "models/base/json_reader.h"
#include "models/payment_method/payment_dto.h"
#include "models/payment_method/payment_method_dto.h"
#include "models/point_reward/point_req_dto.h"
#include "models/shop/register_shop_dto.h"

namespace {

TEST(OwnRecords, SavedCardReadsNumbersAsWholeAndCopiesExactly) {
    const PaymentMethodDTO card =
        PaymentMethodDTO::fromJson(QJsonObject{{"expMonth", 3.0},
                                               {"expYear", 2030.7},
                                               {"last4", "4242"},
                                               {"autoRecharge", true},
                                               {"latestChargeAmount", 1999}});
    EXPECT_EQ(card.expMonth, 3);
    // The fraction is cut off, not rounded: 2030.7 gives 2030.
    EXPECT_EQ(card.expYear, 2030);
    // The expiry date is the first day of the month, and there is none when month and year are
    // unset.
    EXPECT_EQ(card.expiryDate(), QDate(2030, 3, 1));
    EXPECT_FALSE(PaymentMethodDTO{}.expiryDate().has_value());
    // Passing no value for autoRecharge clears it instead of keeping the old one, while last4 is
    // carried over.
    const PaymentMethodDTO copy = card.copyWith(std::nullopt, 500);
    EXPECT_FALSE(copy.autoRecharge.has_value());
    EXPECT_EQ(copy.latestChargeAmount, 500);
    EXPECT_EQ(copy.last4, card.last4);
    const QJsonObject written = card.toJson();
    // All ten keys are written, with null for unset fields.
    EXPECT_EQ(written.size(), 10);
    EXPECT_TRUE(written.value("cardNumber").isNull());
    EXPECT_THROW(PaymentMethodDTO::fromJson(QJsonObject{{"expMonth", "3"}}), JsonTypeError);
    EXPECT_THROW(PaymentMethodResDTO::fromJson(QJsonObject{{"paymentMethods", QJsonObject{}}}),
                 JsonTypeError);
}

TEST(OwnRecords, BodiesAndAnswersOfTheAuthenticationApi) {
    EXPECT_EQ((PaymentDTO{"pm-1", 1999, std::nullopt}.toJson()),
              (QJsonObject{
                  {"paymentMethodId", "pm-1"}, {"amount", 1999}, {"autoRecharge", QJsonValue()}}));
    // Missing roles stay without a value, while an empty list is read as an empty list.
    EXPECT_FALSE(LoginModel::fromJson(QJsonObject{}).roles.has_value());
    EXPECT_EQ((LoginModel::fromJson(QJsonObject{{"roles", QJsonArray{}}}).roles), QStringList{});
    EXPECT_EQ(LoginModel{}.toJson().size(), 4);
    // Both ratios are required, so a null is refused.
    EXPECT_THROW(PointReqDTO::fromJson(QJsonObject{{"cashRatio", 1}, {"cardRatio", QJsonValue()}}),
                 JsonTypeError);
    RegisterShopDTO shop;
    shop.name = QStringLiteral("Lotus");
    // Unset fields are left out here, not written as null.
    EXPECT_EQ(shop.toJson(), (QJsonObject{{"name", "Lotus"}}));
    EXPECT_EQ(RegisterShopDTO::fromJson(QJsonObject{{"shopId", "s-9"}}).shopId,
              QStringLiteral("s-9"));
}

}  // namespace
