/*
 * Strips the blanks and groups afresh on each edit, so earlier blanks cannot shift the groups.
 */
#include "utils/formatters/credit_card_number_formatter.h"

EditValue CreditCardNumberFormatter::formatEditUpdate(const EditValue& /*oldValue*/,
                                                      const EditValue& newValue) const {
    QString compact = newValue.text;
    compact.remove(QLatin1Char(' '));
    QString grouped;
    grouped.reserve(compact.size() + compact.size() / 4);
    for (qsizetype i = 0; i < compact.size(); ++i) {
        // The blank precedes a fifth character, so "1234" gets none and "12345" becomes "1234 5".
        if (i > 0 && i % 4 == 0) {
            grouped.append(QLatin1Char(' '));
        }
        grouped.append(compact.at(i));
    }
    return EditValue::atEnd(grouped);
}
