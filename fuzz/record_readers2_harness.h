/*
 * Runs one JSON object through a group of readers, whatever kind of record it was meant to be, and
 * calls the methods that compute on what was read. Each reader has its own guarded block in
 * readObject, so a rejection ends that block and the next one still runs. Results are thrown away,
 * because the calls themselves are the test. An exception other than JsonTypeError passes through
 * to the caller.
 */
#pragma once

// The shop, settings, permission, checkout, review and small settings readers with the
// values derived from them, for the record-reader fuzz target and its corpus replay.
// A reader may reject the input with JsonTypeError; anything else is a fault.

#include <QJsonObject>

#include "models/base/json_reader.h"
#include "models/blacklist/req_blacklist.h"
#include "models/checkout/checkout_dto.h"
#include "models/google_review/res_google_review3.h"
#include "models/permission/permission_user_info.h"
#include "models/shop/shop_model.h"
#include "models/social_media/social_media_model.h"
#include "models/subdomain/subdomain_dto.h"

namespace record_fuzz2 {

template <typename Read>
void attempt(Read&& read) {
    try {
        read();
    } catch (const JsonTypeError&) {
        // A rejected input: the reader's documented failure.
    }
}

inline void exerciseSettings(const ShopMetadataModel& s) {
    (void)s.toUpdateBookingSetting();
    (void)s.toUpdateCheckInSetting();
    (void)s.toNotificationSetting();
    // Days 0 to 8 go past a week at one end or both, whether days are counted from 0 or from 1.
    for (int day = 0; day <= 8; ++day) {
        (void)s.getWorkingHour(day);
    }
    (void)s.ownPhoneCode();
    (void)s.phoneOfQuillmereCode();
    // A changed copy, a comparison, a hash and a trip through JSON: what counts is that they
    // complete, not what the comparisons answer.
    const ShopMetadataModel copy = s.copyWith({.bookingEnableAnyoneColumn = true});
    (void)(copy == s);
    (void)qHash(s);
    (void)(ShopMetadataModel::fromJson(s.toJson()) == s);
}

inline void readObject(const QJsonObject& o) {
    attempt([&] {
        const ShopModel shop = ShopModel::fromJson(o);
        (void)(ShopModel::fromJson(shop.toJson()) == shop);
        if (shop.metadata) {
            exerciseSettings(*shop.metadata);
        }
    });
    // The same object is also read as the settings themselves, so an input reaches them without
    // having to nest them inside a shop.
    attempt([&] { exerciseSettings(ShopMetadataModel::fromJson(o)); });
    attempt([&] {
        const PermissionUserInfo info = PermissionUserInfo::fromJson(o);
        (void)info.toJson();
        // The argument of value_or is evaluated even when permissions are present, so the object
        // is also read as a bare permission record, and a rejection there ends this block.
        const Permission p = info.permissions.value_or(Permission::fromJson(o));
        for (int i = 0; i < kStaffPermissionTypeCount; ++i) {
            (void)p.havePermission(static_cast<StaffPermissionType>(i));
        }
        (void)qHash(p);
    });
    attempt([&] {
        const CheckoutDTO c = CheckoutDTO::fromJson(o);
        (void)c.toJson();
        // Lines without a final price add a default Money. The total goes back in as the subtotal,
        // so sums of odd amounts are written to JSON too.
        Money sum;
        for (const ProductCheckoutDTO& line :
             c.productCheckouts.value_or(QList<ProductCheckoutDTO>())) {
            sum += line.finalPrice.value_or(Money());
            (void)qHash(line);
        }
        (void)c.copyWith({.subtotal = sum}).toJson();
    });
    attempt([&] {
        const ResGoogleReview3 page = ResGoogleReview3::fromJson(o);
        for (const GoogleReviewModel& r : page.reviews.value_or(QList<GoogleReviewModel>())) {
            (void)r.starRate();
            (void)r.updateD();
        }
    });
    attempt([&] { (void)GoogleReviewModel::fromJson(o).updateD(); });
    attempt([&] { (void)ResReviewReplyModel::fromJson(o); });
    attempt([&] { (void)SubdomainResDTO::fromJson(o).toJson(); });
    attempt([&] { (void)SocialMediaResponse::fromJson(o); });
    attempt([&] { (void)qHash(SocialMediaModel::fromJson(o)); });
    attempt([&] { (void)ReqBlacklist::fromJson(o).toJson(); });
}

}  // namespace record_fuzz2
