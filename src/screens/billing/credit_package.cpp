/*
 * Holds the fixed package table, where each key equals its list position, and looks up or words
 * its entries.
 */
#include "screens/billing/credit_package.h"

#include "utils/money_format.h"

const QList<CreditPackage>& CreditPackage::all() {
    static const QList<CreditPackage> packages{
        {0, 500, 1500}, {1, 2000, 5500}, {2, 5000, 12500}, {3, 10000, 20000}};
    return packages;
}

int CreditPackage::keyForPrice(qint64 cents) {
    for (const CreditPackage& p : all()) {
        if (p.priceCents == cents) {
            return p.key;
        }
    }
    // An unmatched price gives 0, the same key a 1500-cent match gives.
    return 0;
}

QString CreditPackage::label() const {
    return IntExt::roundCurrencyFormat(credits) + QStringLiteral(" = $") +
           DoubleExtenstion::currencyFormat(priceCents / 100.0);
}
