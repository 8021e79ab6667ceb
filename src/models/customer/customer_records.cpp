/*
 * Generates the JSON code of the customer records, giving each the directions it declares: the
 * history request is only written, the customer and its metadata are only read, and the others go
 * both ways. The customer's equality and hash are written by hand because both leave out the SMS
 * flag.
 */
#include "models/customer/customer_metadata.h"
#include "models/customer/customer_model.h"
#include "models/customer/history_data_dto.h"
#include "models/customer/history_req_dto.h"
#include "models/customer/visit_customer_model.h"

PLUMEO_DEFINE_FROM_JSON(CustomerMetadata, CUSTOMER_METADATA_FIELDS)
PLUMEO_DEFINE_HASH(CustomerMetadata, CUSTOMER_METADATA_FIELDS)
PLUMEO_DEFINE_FROM_JSON(CustomerModel, CUSTOMER_MODEL_FIELDS)
PLUMEO_DEFINE_RECORD(VisitCustomerModel, VISIT_CUSTOMER_MODEL_FIELDS)
PLUMEO_DEFINE_TO_JSON(HistoryReqDTO, HISTORY_REQ_DTO_FIELDS)
PLUMEO_DEFINE_FROM_JSON(HistoryDataDTO, HISTORY_DATA_DTO_FIELDS)
PLUMEO_DEFINE_TO_JSON(HistoryDataDTO, HISTORY_DATA_DTO_FIELDS)

QString CustomerModel::phoneValue() const {
    return QLatin1Char('+') + phoneCode.value_or(QString()) + phoneNumber.value_or(QString());
}

namespace {

bool allMembersEqual(const CustomerModel& a, const CustomerModel& b) {
    // `id` is compared by name because it is not in the field list, whose entries add the
    // remaining comparisons.
    return a.id == b.id CUSTOMER_MODEL_FIELDS(PLUMEO_FIELD_EQUAL);
}

}  // namespace

bool operator==(const CustomerModel& a, const CustomerModel& b) {
    // Giving the copy the same flag as `a` makes that comparison succeed, so the full list can be
    // used without an exception.
    CustomerModel other = b;
    other.isAllowToReceiveSMS = a.isAllowToReceiveSMS;
    return allMembersEqual(a, other);
}

size_t qHash(const CustomerModel& r, size_t seed) {
    // The list mixes in the SMS flag too; the second exclusive-or removes it, as h ^ x ^ x is h.
    size_t h = field_hash::of(r.id);
    CUSTOMER_MODEL_FIELDS(PLUMEO_FIELD_HASH)
    // The SMS flag takes no part in equality, so it takes none in the hash.
    h ^= field_hash::of(r.isAllowToReceiveSMS);
    return h ^ seed;
}
