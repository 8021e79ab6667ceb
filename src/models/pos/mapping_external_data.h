/*
 * Holds a staff member's point-of-sale details in a table that yields both the struct's members
 * and its JSON reader and writer. A JSON object passes through `fromJson` into the members, and
 * `toJson` writes the same keys back, so a key without a row is lost on that round trip.
 * `PosRecordDto` holds such a record as its optional `mappingExternalData`, and its `nickName`
 * method takes the staff name from here. `droppedKeys` names keys that have no row in the table;
 * the two lists are separate and have to be kept in step by hand.
 */
#pragma once

#include "models/base/extra_field_codecs.h"

// The point-of-sale system's record of a staff member. The reports read only
// `nickName`; the rest is carried. The credentials and personal identifiers that the
// point-of-sale service may send along (password, passcode, reset and activation keys,
// social security, bank account, routing and account-holder data, licence numbers) are
// never read into the record, so they cannot be shown, logged or stored.
#define MAPPING_EXTERNAL_DATA_FIELDS(F)                         \
    F(Int64, id, "id", Null)                                    \
    F(Any, fax, "fax", Null)                                    \
    F(Text, city, "city", Null)                                 \
    F(Bool, child, "child", Null)                               \
    F(Text, email, "email", Null)                               \
    F(Text, empId, "empId", Null)                               \
    F(Any, login, "login", Null)                                \
    F(Text, msrId, "msrId", Null)                               \
    F(Any, photo, "photo", Null)                                \
    F(Int64, posId, "posId", Null)                              \
    F(Text, state, "state", Null)                               \
    F(Any, title, "title", Null)                                \
    F(Bool, active, "active", Null)                             \
    F(Text, sortBy, "sortBy", Null)                             \
    F(Any, userId, "userId", Null)                              \
    F(Any, captcha, "captcha", Null)                            \
    F(Any, langKey, "langKey", Null)                            \
    F(JsonList, offDays, "offDays", Null)                       \
    F(Text, remarks, "remarks", Null)                           \
    F(Any, website, "website", Null)                            \
    F(Text, zipCode, "zipCode", Null)                           \
    F(Any, bankName, "bankName", Null)                          \
    F(Any, birthday, "birthday", Null)                          \
    F(Text, filterBy, "filterBy", Null)                         \
    F(Text, lastName, "lastName", Null)                         \
    F(Text, nickName, "nickName", Null)                         \
    F(JsonList, offTimes, "offTimes", Null)                     \
    F(Text, techType, "techType", Null)                         \
    F(Text, userType, "userType", Null)                         \
    F(Bool, activated, "activated", Null)                       \
    F(Text, createdBy, "createdBy", Null)                       \
    F(Text, firstName, "firstName", Null)                       \
    F(Text, homePhone, "homePhone", Null)                       \
    F(Any, resetDate, "resetDate", Null)                        \
    F(Text, techColor, "techColor", Null)                       \
    F(JsonList, adaptTypes, "adaptTypes", Null)                 \
    F(Any, licenseExp, "licenseExp", Null)                      \
    F(Text, middleName, "middleName", Null)                     \
    F(Any, occupation, "occupation", Null)                      \
    F(Bool, salonStaff, "salonStaff", Null)                     \
    F(Text, userStatus, "userStatus", Null)                     \
    F(Any, activatedBy, "activatedBy", Null)                    \
    F(Any, companyName, "companyName", Null)                    \
    F(Text, createdDate, "createdDate", Null)                   \
    F(Text, licenseType, "licenseType", Null)                   \
    F(Text, mobilePhone, "mobilePhone", Null)                   \
    F(Bool, printDetail, "printDetail", Null)                   \
    F(Any, dateReceived, "dateReceived", Null)                  \
    F(Any, displayOrder, "displayOrder", Null)                  \
    F(Bool, displayStaff, "displayStaff", Null)                 \
    F(Bool, payAtCounter, "payAtCounter", Null)                 \
    F(Bool, printSummary, "printSummary", Null)                 \
    F(Int64, saleCommRate, "saleCommRate", Null)                \
    F(JsonList, serviceTypes, "serviceTypes", Null)             \
    F(Int64, tipReduction, "tipReduction", Null)                \
    F(Any, dateActivated, "dateActivated", Null)                \
    F(Any, effectiveDate, "effectiveDate", Null)                \
    F(Bool, enableAcrylic, "enableAcrylic", Null)               \
    F(Any, masterAgentId, "masterAgentId", Null)                \
    F(Any, socialNetwork, "socialNetwork", Null)                \
    F(Any, typeBbusiness, "typeBbusiness", Null)                \
    F(Bool, alternateColor, "alternateColor", Null)             \
    F(Int64, commissionRate, "commissionRate", Null)            \
    F(Any, companyAddress, "companyAddress", Null)              \
    F(Text, lastModifiedBy, "lastModifiedBy", Null)             \
    F(Int64, discountAcrylic, "discountAcrylic", Null)          \
    F(Text, personalAddress, "personalAddress", Null)           \
    F(Text, lastModifiedDate, "lastModifiedDate", Null)         \
    F(Any, saleEffectedDate, "saleEffectedDate", Null)          \
    F(Bool, smsDayendSummary, "smsDayendSummary", Null)         \
    F(Int64, turnApptByPercent, "turnApptByPercent", Null)      \
    F(Bool, alternateColorPink, "alternateColorPink", Null)     \
    F(Any, companyDescription, "companyDescription", Null)      \
    F(Text, driverLicenseState, "driverLicenseState", Null)     \
    F(Bool, smsCycleEndSummary, "smsCycleEndSummary", Null)     \
    F(Any, companyEtablishDate, "companyEtablishDate", Null)    \
    F(Int64, tipCheckPayoutRatio, "tipCheckPayoutRatio", Null)  \
    F(Any, driverLicenseExpDate, "driverLicenseExpDate", Null)  \
    F(Bool, printCycleEndSummary, "printCycleEndSummary", Null) \
    F(Bool, displayCustomerMobile, "displayCustomerMobile", Null)

// A row is what gives a key its member, so leaving the row out is what keeps a key from this
// struct. Before adding a row, look the key up in `droppedKeys`: a row for `accountNo`, say, would
// give the number a member, and `toJson` would write it out again. Near neighbours of the dropped
// keys do have rows, such as `bankName`, `licenseType`, `licenseExp`, `driverLicenseState` and
// `driverLicenseExpDate`. Code that shows, logs or stores the output of `toJson` therefore handles
// those details, along with the e-mail, phone numbers and address.
struct MappingExternalData {
    // The rows all use `Null`, so an unset member goes out as null instead of being left out, and
    // a `Bool` has three states: `active` false is written as false, `active` unset as null. Code
    // that reads a member has to allow for the unset case, as `PosRecordDto::nickName` does with
    // `value_or`. The kind in the first column sets the type that callers get. Dates differ in
    // kind: `createdDate` is `Text` here but `DateTime` in `PosRecordItemDto`, and `birthday` is
    // `Any`.
    MAPPING_EXTERNAL_DATA_FIELDS(PLUMEO_FIELD_MEMBER)

    static MappingExternalData fromJson(const QJsonObject& json);
    // Every kept key, unset values as null.
    QJsonObject toJson() const;

    // The keys that are dropped when reading.
    static const QStringList& droppedKeys();
};
