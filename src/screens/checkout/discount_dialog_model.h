#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include "screens/checkout/discount_type.h"
#include "utils/formatters/input_formatter.h"
#include "utils/text_editing_controller.h"

// The discount dialog's decisions: the mode ("%" or "$"), the value kept for each mode,
// the chips, and the result of "Done".
class DiscountDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(QString sign READ sign NOTIFY modeChanged)
    Q_PROPERTY(InputFormatter* formatter READ formatter CONSTANT)
    Q_PROPERTY(TextEditingController* controller READ controller CONSTANT)
public:
    explicit DiscountDialogModel(QObject* parent = nullptr);

    int mode() const { return m_mode == DiscountType::percent ? 0 : 1; }
    QString sign() const { return discount_type::sign(m_mode); }
    // The current mode's formatter (percent or dollars).
    InputFormatter* formatter() const { return m_formatter; }
    TextEditingController* controller() const { return m_controller; }

    Q_INVOKABLE void switchMode(int mode);
    // A chip puts its value into the field (10 gives 10% or $10.00).
    Q_INVOKABLE void chip(int value);
    // "Done": {"type": 0 percent / 1 price, "value": the number}.
    Q_INVOKABLE QVariantMap result();

    // The result as the checkout takes it.
    static LineDiscount toDiscount(const QVariantMap& result);

Q_SIGNALS:
    void modeChanged();

private:
    void store();
    void fillFromStored();
    void setFormatted(const QString& proposed);

    DiscountType m_mode = DiscountType::percent;
    QHash<int, double> m_stored;  // by DiscountType
    InputFormatter* m_formatter;
    TextEditingController* m_controller;
};
