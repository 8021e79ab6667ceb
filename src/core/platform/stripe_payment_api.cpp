/*
 * Sends one card to the payment provider and hands back the record read from its answer.
 * createPaymentMethod builds the form body, posts it with the publishable key and waits for the
 * reply without blocking the event loop. A missing answer, a status outside 2xx and a malformed
 * body all become exceptions that end in the same catch, so the caller sees only an empty
 * optional.
 */
#include "core/platform/stripe_payment_api.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <memory>

#include "constants/config.h"
#include "core/logging/app_logger.h"
#include "core/platform/payment_method_reply.h"

namespace {

// Wipes the card data this call holds on every way out.
struct CardDataGuard {
    // These are references, so the guard wipes the coroutine's own variables and must not outlive
    // them.
    QString& cardNumber;
    QString& cvc;
    QByteArray& body;
    ~CardDataGuard() {
        payment_method_reply::wipe(cardNumber);
        payment_method_reply::wipe(cvc);
        payment_method_reply::wipe(body);
    }
};

// A tokenisation waits at most this long for the provider, so the card form never
// stays busy for good.
constexpr int kTransferTimeoutMs = 60000;

}  // namespace

QString StripePaymentApi::publicKey() {
    return Config::paymentPublishableKey();
}

QCoro::Task<std::optional<PaymentMethodDTO>> StripePaymentApi::createPaymentMethod(
    QString cardNumber, QString cvc, QString expMonth, QString expYear) {
    QByteArray body = payment_method_reply::formBody(cardNumber, cvc, expMonth, expYear);
    // Declared after body, so it is destroyed while body still exists; the parameters live in the
    // coroutine frame until the end. It also covers the exits by exception.
    CardDataGuard guard{cardNumber, cvc, body};
    try {
        QNetworkRequest request(
            QUrl(Config::paymentBaseUrl() + QStringLiteral("/v1/payment_methods")));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        request.setRawHeader("Authorization",
                             payment_method_reply::basicAuthorization(publicKey()));
        request.setTransferTimeout(kTransferTimeoutMs);
        // Card data and the key go to the configured address only: no redirect is followed.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);

        // Declared before reply, so the reply is destroyed before the manager that created it.
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(network.post(request, body));
        co_await reply.get();
        // Without an HTTP answer the attribute is invalid and toInt gives 0, which selects the
        // "could not be reached" text below.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray answer = reply->readAll();
        // A redirect ends here too: 302 is not followed and is reported as a refusal with "(HTTP
        // 302)".
        if (status < 200 || status > 299) {
            throw PaymentProviderError(status == 0
                                           ? "the payment provider could not be reached"
                                           : "the payment provider refused the card (HTTP " +
                                                 std::to_string(status) + ")");
        }
        co_return payment_method_reply::read(answer);
    } catch (const std::exception& e) {
        logError(QStringLiteral("stripe createPaymentMethod failed"),
                 LogErrorArgs{loggedError(e), QString(), {}});
    }
    co_return std::nullopt;
}
