/*
 * Reads and writes the nested payroll report as JSON and derives from it the staff nickname, the
 * record list and the shop's total.
 */
#include "models/pos/pos_record_dto.h"

#include "utils/money_format.h"

PLUMEO_DEFINE_FROM_JSON(Totals, TOTALS_FIELDS)
PLUMEO_DEFINE_TO_JSON(Totals, TOTALS_FIELDS)
PLUMEO_DEFINE_FROM_JSON(PosRecordItemDto, POS_RECORD_ITEM_DTO_FIELDS)
PLUMEO_DEFINE_TO_JSON(PosRecordItemDto, POS_RECORD_ITEM_DTO_FIELDS)
PLUMEO_DEFINE_FROM_JSON(PosRecordDto, POS_RECORD_DTO_FIELDS)
PLUMEO_DEFINE_TO_JSON(PosRecordDto, POS_RECORD_DTO_FIELDS)
PLUMEO_DEFINE_FROM_JSON(PayrollReportDto, PAYROLL_REPORT_DTO_FIELDS)
PLUMEO_DEFINE_TO_JSON(PayrollReportDto, PAYROLL_REPORT_DTO_FIELDS)

QString PosRecordDto::nickName() const {
    // Reading through an unset optional would be undefined behaviour, so this test comes first.
    if (!mappingExternalData) {
        return QString();
    }
    return mappingExternalData->nickName.value_or(QString());
}

QList<PosRecordDto> PayrollReportDto::records() const {
    return data.value_or(QList<PosRecordDto>());
}

double PayrollReportDto::grandTotal() const {
    double sum = 0;
    for (const PosRecordDto& record : records()) {
        // Records without totals add nothing: 100.50, no totals and 20.25 give 120.75.
        if (record.totals) {
            sum += record.totals->stTotal.value_or(0);
        }
    }
    return sum;
}

QString posAmountText(const std::optional<double>& amount) {
    // `value_or(0)` makes an unset amount look the same as a real zero.
    return QStringLiteral("$") + DoubleExtenstion::currencyFormat(amount.value_or(0));
}
