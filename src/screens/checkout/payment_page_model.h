#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <optional>

#include "screens/checkout/payment_cubit.h"

// The payment page's own state over its PaymentCubit: which field the keypad edits, the
// selected method, the four-digit entry, the one-shot replace of the amount, and the
// amount warning that enables the two payment buttons.
class PaymentPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the checkout page")
    Q_PROPERTY(TextEditingController* tipController READ tipController CONSTANT)
    Q_PROPERTY(TextEditingController* amountController READ amountController CONSTANT)
    Q_PROPERTY(TextEditingController* digitsController READ digitsController CONSTANT)
    Q_PROPERTY(int editingField READ editingField NOTIFY changed)
    Q_PROPERTY(bool keypadOpen READ keypadOpen NOTIFY changed)
    Q_PROPERTY(bool fourDigitMode READ fourDigitMode NOTIFY changed)
    Q_PROPERTY(bool cardSelected READ cardSelected NOTIFY changed)
    Q_PROPERTY(QString warningText READ warningText NOTIFY changed)
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY changed)
    Q_PROPERTY(QString subtotalText READ subtotalText CONSTANT)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(QVariantList parts READ parts NOTIFY changed)
    Q_PROPERTY(bool cashBusy READ cashBusy NOTIFY changed)
    Q_PROPERTY(bool cardBusy READ cardBusy NOTIFY changed)
public:
    enum Field { NoField, TipField, AmountField, DigitsField };
    Q_ENUM(Field)

    static inline const QString kAmountTooHigh =
        QStringLiteral("Amount specified is greater than the remaining balance");
    static inline const QString kPaidTooMuch =
        QStringLiteral("Paid more than the total, reverse a part");

    PaymentPageModel(QList<PartPayment> parts, std::optional<Money> tip, Money subtotal,
                     PaymentCubit::PartUpdate partUpdate, PaymentCubit::Completion completion,
                     QObject* parent = nullptr);

    PaymentCubit& cubit() { return *m_cubit; }
    TextEditingController* tipController() const { return m_cubit->tipController(); }
    TextEditingController* amountController() const { return m_cubit->amountController(); }
    TextEditingController* digitsController() const { return m_cubit->digitsController(); }
    int editingField() const { return m_field; }
    bool keypadOpen() const { return m_field != NoField; }
    bool fourDigitMode() const { return m_fourDigits; }
    bool cardSelected() const { return m_method == PaymentMethodType::card; }
    // Empty when there is nothing to show (also when the buttons are off without a text).
    QString warningText() const { return m_warning.value_or(QString()); }
    bool buttonsEnabled() const;
    QString subtotalText() const;
    QString totalText() const;
    QString remainingText() const;
    // Each part as {id, title, amountText}.
    QVariantList parts() const;
    bool cashBusy() const;
    bool cardBusy() const;

    // The keypad opens on a field.
    Q_INVOKABLE void openField(int field);
    // After a digit, "00" or "." typed on the keypad.
    Q_INVOKABLE void afterKey(const QString& key);
    Q_INVOKABLE void done();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void chooseTip(int percent);
    // The amount a tip button gives, as shown ("$9.00").
    Q_INVOKABLE QString tipText(int percent) const;
    Q_INVOKABLE void payCash();
    Q_INVOKABLE void payExternalCard();
    Q_INVOKABLE void reverse(const QString& id);

Q_SIGNALS:
    void changed();

private:
    void closeKeypad();
    // Pays `amount`, the amount the button was tapped with.
    void pay(PaymentMethodType method, std::optional<QString> last4, Money amount);
    Money shownAmount() const;
    void updateWarning();
    TextEditingController* fieldController(int field) const;

    PaymentCubit* m_cubit;
    int m_field = NoField;
    bool m_fourDigits = false;
    bool m_replaceArmed = false;
    QString m_textAtOpen;
    // The amount "External Card" was tapped with, paid once the four digits are done.
    Money m_cardAmount;
    std::optional<PaymentMethodType> m_method;
    // None: the buttons are on; empty: off without a text; else off with the text.
    std::optional<QString> m_warning;
};
