/*
 * Keeps a bill line's wire keys, value kinds and members in one table, from which the struct gets
 * its members and the source file its JSON reader and writer. A `PosRecordItemDto` carries the
 * result as its `dataPayload`. The payroll report's `grandTotal` does not add up these lines; it
 * uses the separate `Totals`, where `stTotal` is Real, while `stTotal` here is Int64. Check the
 * units before combining the two.
 */
#pragma once

#include "models/base/extra_field_codecs.h"

// One point-of-sale bill line's data, carried as the point-of-sale system records it.
#define DATA_PAYLOAD_FIELDS(F)                               \
    F(Int64, tip, "tip", Null)                               \
    F(Int64, comm, "comm", Null)                             \
    F(Int64, index, "index", Null)                           \
    F(Int64, total, "total", Null)                           \
    F(Int64, billId, "billId", Null)                         \
    F(Text, billNo, "billNo", Null)                          \
    F(Any, mobile, "mobile", Null)                           \
    F(Int64, techId, "techId", Null)                         \
    F(Int64, earning, "earning", Null)                       \
    F(Int64, payment, "payment", Null)                       \
    F(Text, remarks, "remarks", Null)                        \
    F(Int64, stTotal, "stTotal", Null)                       \
    F(Int64, billType, "billType", Null)                     \
    F(Int64, cashDisc, "cashDisc", Null)                     \
    F(Int64, discount, "discount", Null)                     \
    F(Any, firtName, "firtName", Null)                       \
    F(Bool, mainTech, "mainTech", Null)                      \
    F(Text, nickName, "nickName", Null)                      \
    F(Int64, noOfTurn, "noOfTurn", Null)                     \
    F(Int64, subTotal, "subTotal", Null)                     \
    F(Int64, deduction, "deduction", Null)                   \
    F(Int64, promotion, "promotion", Null)                   \
    F(Int64, salonOwed, "salonOwed", Null)                   \
    F(DateTime, transDate, "transDate", Null)                \
    F(Text, bankStatus, "bankStatus", Null)                  \
    F(Int64, cashAmount, "cashAmount", Null)                 \
    F(Int64, techBillId, "techBillId", Null)                 \
    F(Int64, totalTrans, "totalTrans", Null)                 \
    F(Int64, commEarning, "commEarning", Null)               \
    F(Any, displayDate, "displayDate", Null)                 \
    F(Int64, commCoverage, "commCoverage", Null)             \
    F(Int64, discountCust, "discountCust", Null)             \
    F(Int64, promoExpense, "promoExpense", Null)             \
    F(Any, reservedDate, "reservedDate", Null)               \
    F(Int64, tarAtCounter, "tarAtCounter", Null)             \
    F(Int64, tipReduction, "tipReduction", Null)             \
    F(Int64, tipCashPayout, "tipCashPayout", Null)           \
    F(Int64, rewardsExpense, "rewardsExpense", Null)         \
    F(Int64, tipCheckPayout, "tipCheckPayout", Null)         \
    F(Int64, discountExpense, "discountExpense", Null)       \
    F(Int64, timeStartedDate, "timeStartedDate", Null)       \
    F(Int64, discountByServices, "discountByServices", Null) \
    F(Int64, rewardsExpenseTech, "rewardsExpenseTech", Null)

// A new key needs one new row in the table: value kind, member name, quoted JSON key and the rule
// for unset values. The quoted key has to match the wire letter for letter, so a spelling such as
// `firtName` must not be tidied up there.
struct DataPayload {
    // A member can be unset, which is not the same as zero: a `tip` of 0 is written as 0, an unset
    // `tip` as null.
    DATA_PAYLOAD_FIELDS(PLUMEO_FIELD_MEMBER)

    static DataPayload fromJson(const QJsonObject& json);
    // Every key, unset values as null.
    QJsonObject toJson() const;
};
