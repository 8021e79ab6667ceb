#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "models/shop/shop_model.h"
#include "models/staff/staff_model.h"

// The one draft of a shop registration for the whole run, filled by the sign-up's code
// confirmation or the basic shop information and read by the registration steps.
class CreateShopDataHolder {
public:
    static CreateShopDataHolder& ins();

    std::optional<QString> businessName;
    std::optional<QString> ownerName;
    std::optional<QString> phoneNumber;
    std::optional<QString> email;
    std::optional<QString> industry;
    // The shop list registers a shop instead of listing the account's shops.
    bool isReady = false;
    // The time zone, offset and weekly hours chosen during the registration.
    ShopModel shop;
    // The staff members created for the new shop so far, in the order of creation; a new
    // registration and a sign-out empty it, so the owner is created once per registration.
    QList<StaffModel> staffs;

    // Sign-out: forgets the business name, owner name, phone number, the ready flag and the
    // members created; the e-mail, industry and shop draft stay until the next writer.
    void dispose();

private:
    CreateShopDataHolder();
};
