#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include "core/base/base_cubit.h"
#include "screens/billing/payment_success_argument.h"

// The receipt page's rows: amount, status, invoice, card and the time it was shown.
class PaymentSuccessModel : public BaseCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the receipt route")
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    explicit PaymentSuccessModel(PaymentSuccessArgument argument, QObject* parent = nullptr);

    // Each row as {title, value, badge}.
    QVariantList rows() const { return m_rows; }
    // Closes the receipt and the purchase page under it.
    Q_INVOKABLE void done();

private:
    QVariantList m_rows;
};
