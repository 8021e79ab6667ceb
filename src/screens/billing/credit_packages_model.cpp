/*
 * Turns the fixed package table into display texts, passing each requested key through one bounds
 * check.
 */
#include "screens/billing/credit_packages_model.h"

#include "screens/billing/credit_package.h"
#include "utils/money_format.h"

namespace {
const CreditPackage& packageOf(int key) {
    // Keys double as list indexes, and one outside 0 to 3 falls back to the first package: 4 or -1
    // gives "$15.00".
    const auto& all = CreditPackage::all();
    return all[key >= 0 && key < all.size() ? key : 0];
}
}  // namespace

QStringList CreditPackagesModel::labels() const {
    QStringList out;
    for (const CreditPackage& p : CreditPackage::all()) {
        out.append(p.label());
    }
    return out;
}

QString CreditPackagesModel::creditsText(int key) const {
    return DoubleExtenstion::currencyFormat(packageOf(key).credits) + QStringLiteral(" credit");
}

QString CreditPackagesModel::priceText(int key) const {
    return QStringLiteral("$") +
           DoubleExtenstion::currencyFormat(packageOf(key).priceCents / 100.0);
}
