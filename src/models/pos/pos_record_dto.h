#pragma once

#include <QString>

#include "models/base/extra_field_codecs.h"
#include "models/pos/data_payload.h"
#include "models/pos/mapping_external_data.h"

// A staff member's totals over the reported period, in dollars with cents.
#define TOTALS_FIELDS(F)                                  \
    F(Real, payment, "payment", Null)                     \
    F(Real, techEarning, "techEarning", Null)             \
    F(Real, commission, "commission", Null)               \
    F(Real, tip, "tip", Null)                             \
    F(Real, stTotal, "stTotal", Null)                     \
    F(Real, totalServices, "totalServices", Null)         \
    F(Real, serviceDeduction, "serviceDeduction", Null)   \
    F(Real, promotionDiscount, "promotionDiscount", Null) \
    F(Real, tipAfterReduction, "tipAfterReduction", Null)

struct Totals {
    TOTALS_FIELDS(PLUMEO_FIELD_MEMBER)

    static Totals fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

// One point-of-sale bill line.
#define POS_RECORD_ITEM_DTO_FIELDS(F)                 \
    F(Text, id, "id", Null)                           \
    F(Text, externalStaffId, "externalStaffId", Null) \
    F(DateTime, createdDate, "createdDate", Null)     \
    F(Record<DataPayload>, dataPayload, "dataPayload", Null)

struct PosRecordItemDto {
    POS_RECORD_ITEM_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static PosRecordItemDto fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

// What the point-of-sale system recorded for one staff member over the period.
#define POS_RECORD_DTO_FIELDS(F)                          \
    F(Text, staffId, "staffId", Null)                     \
    F(Text, externalStaffId, "externalStaffId", Null)     \
    F(Int64, count, "count", Null)                        \
    F(Record<Totals>, totals, "totals", Null)             \
    F(RecordList<PosRecordItemDto>, items, "items", Null) \
    F(Record<MappingExternalData>, mappingExternalData, "mappingExternalData", Null)

struct PosRecordDto {
    POS_RECORD_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static PosRecordDto fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // The point-of-sale nickname of the staff member; empty when unset.
    QString nickName() const;
};

// The whole shop's payroll report: one record per staff member.
#define PAYROLL_REPORT_DTO_FIELDS(F)                 \
    F(Text, shopId, "shopId", Null)                  \
    F(Object, period, "period", Null)                \
    F(Int64, extraChargeSum, "extraChargeSum", Null) \
    F(RecordList<PosRecordDto>, data, "data", Null)

struct PayrollReportDto {
    PAYROLL_REPORT_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static PayrollReportDto fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // The staff records; an unset list counts as empty.
    QList<PosRecordDto> records() const;
    // The sum of every record's `stTotal` (an unset one counts as 0).
    double grandTotal() const;
};

// An amount as the reports show it: "$" and "#,##0.00" (1234.56 gives $1,234.56); an
// unset amount shows as $0.00.
QString posAmountText(const std::optional<double>& amount);
