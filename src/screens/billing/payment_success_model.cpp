/*
 * Turns a finished credit purchase into the title and value rows of a receipt. The constructor
 * appends them in display order, and since nothing changes them later the page can read them as a
 * constant.
 */
#include "screens/billing/payment_success_model.h"

#include "routes/app_navigator.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"
#include "utils/money_format.h"

PaymentSuccessModel::PaymentSuccessModel(PaymentSuccessArgument argument, QObject* parent)
    : BaseCubit(parent) {
    const auto row = [this](const QString& title, const QString& value, bool badge = false) {
        m_rows.append(QVariantMap{{QStringLiteral("title"), title},
                                  {QStringLiteral("value"), value},
                                  {QStringLiteral("badge"), badge}});
    };
    // The amount is in cents: 4550 becomes 45.5 before formatting. Dividing by 100.0 keeps the
    // cents of a whole-number amount.
    row(QStringLiteral("Amount"),
        QStringLiteral("$") + DoubleExtenstion::currencyFormat(argument.payment.amount / 100.0));
    row(QStringLiteral("Payment Status"), QString(), true);
    row(QStringLiteral("Invoice ID"), argument.payment.paymentMethodId);
    row(QStringLiteral("Payment Method"), argument.brand + QLatin1Char(' ') + argument.last4);
    row(QStringLiteral("Payment Time"), DateTexts::toMMMddyyyyHHMMSS(DateTimeUtils::shopNow()));
}

void PaymentSuccessModel::done() {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pop();
        navigator->pop();
    }
}
