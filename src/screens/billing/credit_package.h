#pragma once

#include <QList>
#include <QString>

// One of the four text-message credit packages on sale.
struct CreditPackage {
    int key;
    int credits;
    int priceCents;

    // The fixed packages, in order: 500 for $15, 2000 for $55, 5000 for $125, 10000 for $200.
    static const QList<CreditPackage>& all();
    // The package whose price is `cents`, else the first one.
    static int keyForPrice(qint64 cents);
    // "500 = $15.00".
    QString label() const;
};
