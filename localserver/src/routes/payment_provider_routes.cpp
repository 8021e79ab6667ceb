/*
 * Turns a form-encoded card into a payment method with a new id. The request passes a fixed row of
 * checks, and the first that fails decides the error: key, content type, method type, number,
 * expiry, security code, and last the number that is declined on purpose. The reply describes the
 * card by brand, country, expiry and last four digits. The store is used here for making the id.
 */
#include "routes/payment_provider_routes.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QUrl>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

namespace {

// Builds the nested "error" object of the provider instead of the usual failure reply. An empty
// code is sent as empty text, not left out.
LocalReply providerError(int status, const QString& type, const QString& code,
                         const QString& message) {
    return LocalReply::json(
        QJsonObject{{QStringLiteral("error"), QJsonObject{{QStringLiteral("type"), type},
                                                          {QStringLiteral("code"), code},
                                                          {QStringLiteral("message"), message}}}},
        status);
}

// Luhn check: from the right, every second digit is doubled, and 9 is taken off a result above 9,
// so 7 gives 14 and then 5. "4242" adds up to 2 + 8 + 2 + 8 = 20 and passes. The text must be
// digits and not empty: other characters count as -1, and an empty text would pass with the sum 0.
bool luhnValid(const QString& digits) {
    int sum = 0;
    bool doubled = false;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int d = digits.at(i).digitValue();
        if (doubled) {
            d *= 2;
            if (d > 9) {
                d -= 9;
            }
        }
        sum += d;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

QString brandOf(const QString& number) {
    if (number.startsWith(QLatin1Char('4'))) {
        return QStringLiteral("visa");
    }
    if (number.startsWith(QLatin1Char('5'))) {
        return QStringLiteral("mastercard");
    }
    if (number.startsWith(QStringLiteral("34")) || number.startsWith(QStringLiteral("37"))) {
        return QStringLiteral("amex");
    }
    return QStringLiteral("unknown");
}

// The members of a form-encoded body, decoded.
QHash<QString, QString> formFields(const QByteArray& body) {
    QHash<QString, QString> out;
    for (QByteArray pair : body.split('&')) {
        // Plus signs become blanks before the percent decoding; the other way round a real plus,
        // sent as "%2B", would be lost. Splitting at "&" and "=" also comes first, so encoded ones
        // stay part of a value.
        pair.replace('+', ' ');
        const qsizetype eq = pair.indexOf('=');
        // Pairs without a name or without "=" are dropped. If a name is repeated, its last value
        // wins.
        if (eq > 0) {
            out.insert(QUrl::fromPercentEncoding(pair.left(eq)),
                       QUrl::fromPercentEncoding(pair.mid(eq + 1)));
        }
    }
    return out;
}

// A publishable key as user name and an empty password.
bool authorised(const LocalRequest& r) {
    const QByteArray header = r.header("Authorization");
    if (!header.startsWith("Basic ")) {
        return false;
    }
    const QByteArray decoded = QByteArray::fromBase64(header.mid(6));
    // One colon, at the very end, means an empty password: "pk_abc:" passes and "pk_abc:x" does
    // not.
    return decoded.startsWith("pk_") && decoded.endsWith(':') && decoded.count(':') == 1;
}

LocalReply tokenise(LocalStore& store, const LocalRequest& r) {
    if (!authorised(r)) {
        return providerError(401, QStringLiteral("invalid_request_error"), QString(),
                             QStringLiteral("Invalid API key provided."));
    }
    // Compared by its beginning, so a charset parameter may follow the type.
    if (!r.header("Content-Type").startsWith("application/x-www-form-urlencoded")) {
        return providerError(400, QStringLiteral("invalid_request_error"), QString(),
                             QStringLiteral("Invalid request body."));
    }
    const QHash<QString, QString> form = formFields(r.body);
    auto value = [&form](const char* key) { return form.value(QLatin1String(key)); };
    const QString number = value("card[number]");
    // Text that is not a number becomes 0, which the expiry check below refuses.
    const int month = value("card[exp_month]").toInt();
    const int year = value("card[exp_year]").toInt();
    const QString cvc = value("card[cvc]");
    if (value("type") != QStringLiteral("card")) {
        return providerError(400, QStringLiteral("invalid_request_error"), QString(),
                             QStringLiteral("Invalid type."));
    }
    // The number must come back from phoneDigits unchanged, so separators are refused, not
    // removed.
    const bool digitsOnly = route_support::phoneDigits(number) == number;
    // The order matters: luhnValid runs last, when the text is known to be digits of a proper
    // length.
    if (!digitsOnly || number.size() < 12 || number.size() > 19 || !luhnValid(number)) {
        return providerError(402, QStringLiteral("card_error"), QStringLiteral("incorrect_number"),
                             QStringLiteral("Your card number is incorrect."));
    }
    const QDate today = QDate::currentDate();
    // A card is good through its expiry month. The year needs four digits, as 30 would count as
    // long past.
    if (month < 1 || month > 12 || year < today.year() ||
        (year == today.year() && month < today.month())) {
        return providerError(402, QStringLiteral("card_error"),
                             QStringLiteral("invalid_expiry_year"),
                             QStringLiteral("Your card's expiration date is invalid."));
    }
    // Kept as text, so a code such as "012" has its leading zero and its length of three.
    if (cvc.size() < 3 || cvc.size() > 4 || route_support::phoneDigits(cvc) != cvc) {
        return providerError(402, QStringLiteral("card_error"), QStringLiteral("invalid_cvc"),
                             QStringLiteral("Your card's security code is invalid."));
    }
    // This number passes the Luhn check (8 + 2 = 10), so it does reach this point, provided the
    // expiry and the code are valid too.
    if (number == QStringLiteral("4000000000000002")) {
        return providerError(402, QStringLiteral("card_error"), QStringLiteral("card_declined"),
                             QStringLiteral("Your card was declined."));
    }
    const QString id = route_support::newId(store, QStringLiteral("pm"));
    return LocalReply::json(QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("object"), QStringLiteral("payment_method")},
        {QStringLiteral("type"), QStringLiteral("card")},
        {QStringLiteral("card"), QJsonObject{{QStringLiteral("brand"), brandOf(number)},
                                             {QStringLiteral("country"), QStringLiteral("US")},
                                             {QStringLiteral("exp_month"), month},
                                             {QStringLiteral("exp_year"), year},
                                             {QStringLiteral("last4"), number.right(4)}}}});
}

}  // namespace

void registerPaymentProviderRoutes(LocalRouter& router, LocalStore& store) {
    router.on("POST", QStringLiteral("/v1/payment_methods"),
              [&store](const LocalRequest& r) { return tokenise(store, r); });
}
