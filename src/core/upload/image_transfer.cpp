/*
 * Sends a picture's bytes with one PUT and reduces the outcome to a text: the public address on
 * success, an empty one otherwise. uploadCloudflare first has isAllowedTarget judge the address,
 * then builds the request with the content type taken from the path, and waits for the reply. The
 * type and name helpers also serve the code that asks for the presigned address.
 */
#include "core/upload/image_transfer.h"

#include <QCoro/QCoroNetworkReply>
#include <QHostAddress>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "core/logging/app_logger.h"

namespace image_transfer {

namespace {

const QString kDefaultPutType = QStringLiteral("image/jpg");

// The MIME type that the extension names, or an empty text for an unknown one.
QString typeFromExtension(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    // Matching by extension looks at the name alone, so the file need not exist. An unknown
    // extension gives Qt's default type, which the next line turns into an empty text.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.name();
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QNetworkRequest putRequest(const QUrl& target, qsizetype length, const QString& contentType) {
    QNetworkRequest request(target);
    // A redirect is not followed, so the bytes go only to the address that was checked; a 3xx
    // answer then fails the test for status 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("Content-Length", QByteArray::number(length));
    request.setRawHeader("Connection", "keep-alive");
    request.setRawHeader("User-Agent", "Grelmond");
    request.setRawHeader("Content-Type", contentType.toUtf8());
    return request;
}

}  // namespace

QString putContentType(const QString& path) {
    const QString type = typeFromExtension(path);
    return type.isEmpty() ? kDefaultPutType : type;
}

QString presignContentType(const QString& path) {
    return typeFromExtension(path);
}

QString fileName(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

bool isAllowedTarget(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

QCoro::Task<QString> uploadCloudflare(QByteArray bytes, QString path, QString publicUrl,
                                      QString presignedUrl,
                                      std::function<void(const QString&)> onSuccess,
                                      std::chrono::milliseconds connectTimeout) {
    const QUrl target(presignedUrl);
    if (!isAllowedTarget(target)) {
        logWarn(QStringLiteral("image transfer refused"),
                {{QStringLiteral("url.scheme"), target.scheme()}});
        co_return QString();
    }
    // A client for this one request, dropped after it.
    auto client = std::make_unique<QNetworkAccessManager>();
    const QString contentType = putContentType(path);
    // The client is the reply's parent, so the reply is declared after it and destroyed first. In
    // the other order the client would delete the reply and the unique_ptr would delete it again.
    std::unique_ptr<QNetworkReply> reply(
        client->put(putRequest(target, bytes.size(), contentType), bytes));

    // Only connecting is timed: once the request is on its way the transfer may take as
    // long as it needs.
    QTimer connectTimer;
    connectTimer.setSingleShot(true);
    QPointer<QNetworkReply> guarded(reply.get());
    QObject::connect(&connectTimer, &QTimer::timeout, reply.get(), [guarded] {
        if (guarded) {
            guarded->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::requestSent, &connectTimer, &QTimer::stop);
    connectTimer.start(connectTimeout);

    // An abort by the timer finishes the reply too, so this wait ends and the error check below
    // yields the empty text.
    if (!reply->isFinished()) {
        co_await reply.get();
    }
    connectTimer.stop();
    // Without an HTTP answer the attribute is invalid and reads as 0. Other success codes, such as
    // 201 or 204, count as failures as well.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        co_return QString();
    }
    if (onSuccess) {
        onSuccess(publicUrl);
    }
    co_return publicUrl;
}

}  // namespace image_transfer
