#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

// The credit packages as the purchase page lists and sums them.
class CreditPackagesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
public:
    using QObject::QObject;

    // "500 = $15.00", ...
    QStringList labels() const;
    // "500.00 credit".
    Q_INVOKABLE QString creditsText(int key) const;
    // "$15.00".
    Q_INVOKABLE QString priceText(int key) const;
};
