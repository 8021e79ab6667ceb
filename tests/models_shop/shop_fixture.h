/*
 * Supplies complete sample records that the shop tests read, edit and compare against. The
 * settings are kept once as JSON text, and the shop record nests the same settings under
 * "metadata", so both kinds of test work from one source. Tests expect the writers to reproduce
 * these objects exactly, and an object with a null key differs from one without that key. That is
 * why the hours entries spell out their nulls: dropping one would break the round trip. Everything
 * is inline so that several test sources can include the header without duplicate definitions.
 */
#pragma once

#include "json_text.h"

// A settings record with every one of the 76 keys set.
inline const char* kFullSettings = R"({
  "checkinPoint": 5, "isAddPointWhenCheckin": true, "isCheckinBirthDayRequired": true,
  "isCheckinEmailRequired": false, "isCheckinProductRequired": true,
  "isCheckinProviderRequired": false, "showCheckInAppointment": false,
  "businessHours": [{"date": null, "startHour": 9, "startMinute": 0, "endHour": 17, "endMinute": 0, "enabled": true, "shopBookingHourEnabled": null, "staffBookingHourEnabled": null, "staffHaveTimeOff": null, "day": 1, "offline": null}],
  "bookingHours": [{"date": null, "startHour": 8, "startMinute": 30, "endHour": 18, "endMinute": 0, "enabled": true, "shopBookingHourEnabled": true, "staffBookingHourEnabled": null, "staffHaveTimeOff": null, "day": 1, "offline": null},
                   {"date": null, "startHour": 10, "startMinute": 0, "endHour": 16, "endMinute": 0, "enabled": false, "shopBookingHourEnabled": null, "staffBookingHourEnabled": null, "staffHaveTimeOff": null, "day": 2, "offline": false}],
  "holidayHours": [{"date": "2026-12-25", "startHour": null, "startMinute": null, "endHour": null, "endMinute": null, "enabled": null, "shopBookingHourEnabled": null, "staffBookingHourEnabled": null, "staffHaveTimeOff": null, "day": null, "offline": true}],
  "googleMapEmbed": "<iframe></iframe>", "googleMapUrl": "https://maps.example/shop",
  "industry": "Nail salon", "bookingPolicy": "24 hours notice", "aboutUs": "Since 2001",
  "thankYouPage": "https://shop.example/thanks", "showProductAs": "Treatments",
  "showProviderAs": "Artists", "photos": ["https://img.example/1.jpg", "https://img.example/2.jpg"],
  "googleReviewAtSignedUp": {"accountId": "acc-1", "nested": {"a": [1, 2]}},
  "googleMyBusinessConfig": {"allowAutoReply": true},
  "statusConfig": {"status": "15 mins", "isEnabled": false},
  "overlapConfig": {"duration": 30, "isEnabled": true},
  "enableFourDigits": false, "isBookingShowProductPrice": true,
  "isBookingShowProductDuration": true, "isBookingAnyone": false,
  "isBookingShowThankYouPage": true, "isAutoAccept": true, "isShowLabelRequested": false,
  "allowMultipleService": true, "requestStaffConfirmation": false, "skipLog": true,
  "accordionView": false, "homePageOnly": true, "bookingLeadTime": 120, "bookingSlotTime": 15,
  "isEnableAnyoneColumns": true, "isPasscodeEnabled": true, "isHideCustomerPhone": false,
  "isSendConfirmationEmail": true, "isSendConfirmationSMS": false,
  "isSendRescheduleEmail": true, "isSendRescheduleSMS": false,
  "isSendCancellationEmail": true, "isSendCancellationSMS": false,
  "isSendReminderEmail": true, "isSendReminderSMS": true, "sendRemindAfter": 1440,
  "isSendReviewSMS": false, "isSendReviewEmail": true, "sendReviewAfter": 60,
  "isSendBirthDayWishesEmail": true, "isSendBirthDayWishesSMS": false,
  "sendBirthDayWishesAfter": 2880,
  "isSendProviderConfirmationEmail": true, "isSendProviderConfirmationInApp": true,
  "isSendProviderConfirmationSMS": false, "isSendProviderRescheduleEmail": true,
  "isSendProviderRescheduleInApp": false, "isSendProviderRescheduleSMS": true,
  "isSendProviderCancellationEmail": false, "isSendProviderCancellationInApp": true,
  "isSendProviderCancellationSMS": false, "ownerPhone": "615550001",
  "isSendShopConfirmationEmail": true, "isSendShopConfirmationInApp": false,
  "isSendShopConfirmationSMS": true, "isSendShopRescheduleEmail": false,
  "isSendShopRescheduleInApp": true, "isSendShopRescheduleSMS": false,
  "isSendShopCancellationEmail": true, "isSendShopCancellationInApp": false,
  "isSendShopCancellationSMS": true, "isSendWithQuillmere": true, "phoneOfQuillmere": "15550002"
})";

// Parses the text anew on each call and returns the object by value. A test can therefore insert
// or replace keys in its own copy without changing what the next caller gets. Each key holds a
// value other than null at the top level, which the subset tests need to tell a full record from
// an empty one.
inline QJsonObject fullSettingsJson() {
    return obj(kFullSettings);
}

// Fourteen keys of the shop itself are written here and "metadata" makes fifteen, the number of
// keys the shop writer puts out. A key added to that writer has to be added here too, or the
// comparison of the written shop with this object fails.
inline QJsonObject fullShopJson() {
    QJsonObject shop = obj(R"({
      "id": "shop-1", "name": "Lotus Nails", "alias": "lotus", "avatar": "https://img.example/logo.png",
      "email": "desk@lotus.example", "phone": "+15550100", "phoneCode": "+1",
      "phoneNumber": "5550100", "address": "1 Main St", "currency": "USD",
      "timezone": "America/Chicago", "timeOffset": "-06:00", "countryCode": "US",
      "stateCode": "TX"})");
    // The settings go in as an object, not as text, because the shop reader refuses a string under
    // this key.
    shop.insert(QStringLiteral("metadata"), fullSettingsJson());
    return shop;
}
