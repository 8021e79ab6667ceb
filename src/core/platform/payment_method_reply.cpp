/*
 * Builds the request parts of a card tokenisation and turns the JSON answer into a
 * PaymentMethodDTO. formBody and basicAuthorization serve the request; read takes the answer apart
 * through member, which throws at the first unsuitable key, so a half-filled record is never
 * returned.
 */
#include "core/platform/payment_method_reply.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "core/network/request_options.h"

namespace payment_method_reply {

namespace {

// The separator is added only when the body already holds a pair, so the first pair has no leading
// "&".
void append(QByteArray& out, const char* key, const QString& value) {
    if (!out.isEmpty()) {
        out += '&';
    }
    out += url_encoding::queryComponent(QString::fromLatin1(key));
    out += '=';
    out += url_encoding::queryComponent(value);
}

// A missing key yields Undefined, which differs from the types asked for here, so one comparison
// covers both a missing and a mistyped member.
QJsonValue member(const QJsonObject& o, const char* key, QJsonValue::Type type, const char* what) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.type() != type) {
        throw PaymentProviderError(std::string("the provider's answer has no ") + what);
    }
    return v;
}

// JSON has a single number type, hence the check for Double. A fraction is cut off: 12.9 gives 12.
int wholeNumber(const QJsonObject& o, const char* key) {
    const double v = member(o, key, QJsonValue::Double, key).toDouble();
    return static_cast<int>(v);
}

}  // namespace

QByteArray formBody(const QString& cardNumber, const QString& cvc, const QString& expMonth,
                    const QString& expYear) {
    QByteArray out;
    append(out, "type", QStringLiteral("card"));
    append(out, "card[number]", cardNumber);
    append(out, "card[exp_month]", expMonth);
    append(out, "card[exp_year]", expYear);
    append(out, "card[cvc]", cvc);
    return out;
}

// For the key "k" the text "k:" is encoded, which gives "Basic azo=".
QByteArray basicAuthorization(const QString& publishableKey) {
    return QByteArrayLiteral("Basic ") + (publishableKey + QLatin1Char(':')).toUtf8().toBase64();
}

PaymentMethodDTO read(const QByteArray& body) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        throw PaymentProviderError("the provider's answer is not a JSON object");
    }
    const QJsonObject o = doc.object();
    const QJsonObject card = member(o, "card", QJsonValue::Object, "card").toObject();
    PaymentMethodDTO out;
    out.expYear = wholeNumber(card, "exp_year");
    out.expMonth = wholeNumber(card, "exp_month");
    out.last4 = member(card, "last4", QJsonValue::String, "last4").toString();
    out.paymentMethodId = member(o, "id", QJsonValue::String, "id").toString();
    return out;
}

// The fill comes first because clear alone drops the buffer without overwriting it.
void wipe(QByteArray& bytes) {
    bytes.fill('\0');
    bytes.clear();
}

void wipe(QString& text) {
    text.fill(QChar(u'\0'));
    text.clear();
}

}  // namespace payment_method_reply
