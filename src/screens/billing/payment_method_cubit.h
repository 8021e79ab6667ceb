#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/base/cubit_mixin.h"
#include "screens/billing/payment_method_state.h"
#include "utils/text_editing_controller.h"

// Text-message credits: the shop's saved card and balance, saving a card (tokenised by the
// payment provider first; only the token is saved) and buying a credit package. The
// typed card number, expiry and security code are emptied once the card is tokenised.
class PaymentMethodCubit : public CubitMixin<PaymentMethodState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the billing page")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool activeBtn READ activeBtn NOTIFY stateChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY stateChanged)
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY stateChanged)
    Q_PROPERTY(QString cardBrand READ cardBrand NOTIFY stateChanged)
    Q_PROPERTY(QString cardLast4 READ cardLast4 NOTIFY stateChanged)
    Q_PROPERTY(QString cardExpiry READ cardExpiry NOTIFY stateChanged)
    Q_PROPERTY(QString creditsText READ creditsText NOTIFY stateChanged)
    Q_PROPERTY(bool autoRecharge READ autoRecharge NOTIFY stateChanged)
    Q_PROPERTY(int preselectedPackage READ preselectedPackage NOTIFY stateChanged)
    Q_PROPERTY(TextEditingController* nameController READ nameController CONSTANT)
    Q_PROPERTY(TextEditingController* numberController READ numberController CONSTANT)
    Q_PROPERTY(TextEditingController* expiryController READ expiryController CONSTANT)
    Q_PROPERTY(TextEditingController* cvcController READ cvcController CONSTANT)
public:
    static inline const QString kFailed = QStringLiteral("Something went wrong, please try again!");
    // A purchase whose answer was lost and whose balance could not be read back either.
    static inline const QString kChargeUnconfirmed = QStringLiteral(
        "Could not confirm the purchase, please check your connection and try again!");

    explicit PaymentMethodCubit(QObject* parent = nullptr);

    bool isLoading() const { return state().isLoading; }
    bool activeBtn() const { return state().activeBtn; }
    bool sending() const { return state().sending; }
    bool hasCard() const { return state().payment.has_value(); }
    QString cardBrand() const;
    QString cardLast4() const;
    QString cardExpiry() const;
    // The balance as "#,###" and " Credit".
    QString creditsText() const;
    bool autoRecharge() const;
    // The package of the card's last charge, else the first.
    int preselectedPackage() const;
    TextEditingController* nameController() const { return m_name; }
    TextEditingController* numberController() const { return m_number; }
    TextEditingController* expiryController() const { return m_expiry; }
    TextEditingController* cvcController() const { return m_cvc; }

    Q_INVOKABLE void refresh() { init(); }
    // Pull to refresh: a heavy haptic, then the card and balance read again.
    Q_INVOKABLE void pullToRefresh();
    Q_INVOKABLE void save() { onSave(false); }
    Q_INVOKABLE void pay(int packageKey, bool autoRecharge);

    QCoro::Task<> init();
    QCoro::Task<std::optional<PaymentMethodDTO>> onSave(bool saveInPayView);
    QCoro::Task<> onPay(int priceCents, bool autoRecharge);

private:
    void checkForm();
    void wipeCard();
    QCoro::Task<int> readCredits();
    // The balance, or none when it could not be read.
    QCoro::Task<std::optional<int>> readBalance();
    enum class Charged { yes, no, unknown };
    // Whether the balance grew past the one read before the unconfirmed purchase.
    QCoro::Task<Charged> reconcileCharge();

    TextEditingController* m_name;
    TextEditingController* m_number;
    TextEditingController* m_expiry;
    TextEditingController* m_cvc;
    QString m_shopId;
    // A purchase whose outcome is unknown: the balance before it. Pay reads the balance
    // back before it charges again.
    std::optional<int> m_unconfirmedFrom;
};
