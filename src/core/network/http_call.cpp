#include "core/network/http_call.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimerEvent>
#include <algorithm>

#include "core/network/one_shot_body.h"

namespace http_decoding {

bool isJsonContentType(const QByteArray& contentType) {
    QByteArrayView mime(contentType);
    if (const qsizetype semicolon = mime.indexOf(';'); semicolon >= 0) {
        mime = mime.first(semicolon);
    }
    mime = mime.trimmed();
    const auto is = [](QByteArrayView text, QByteArrayView name) {
        return text.compare(name, Qt::CaseInsensitive) == 0;
    };
    return is(mime, "application/json") || is(mime, "text/json") ||
           (mime.size() >= 5 && is(mime.last(5), "+json"));
}

}  // namespace http_decoding

namespace {

QByteArray bodyBytes(const RequestBody& body) {
    switch (body.kind) {
        case RequestBody::Kind::json:
            if (body.json.isObject()) {
                return QJsonDocument(body.json.toObject()).toJson(QJsonDocument::Compact);
            }
            if (body.json.isArray()) {
                return QJsonDocument(body.json.toArray()).toJson(QJsonDocument::Compact);
            } else {
                const QByteArray wrapped =
                    QJsonDocument(QJsonArray{body.json}).toJson(QJsonDocument::Compact);
                return wrapped.mid(1, wrapped.size() - 2);
            }
        case RequestBody::Kind::text:
            return body.text.toUtf8();
        case RequestBody::Kind::none:
            break;
    }
    return {};
}

bool isWrite(const QByteArray& method) {
    return method != "GET" && method != "HEAD" && method != "OPTIONS";
}

DioExceptionType typeOfNetworkError(QNetworkReply::NetworkError error, bool sslFailed) {
    if (sslFailed || error == QNetworkReply::SslHandshakeFailedError) {
        return DioExceptionType::badCertificate;
    }
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        // A write whose connection closed before the answer and that was not sent again.
        case QNetworkReply::ContentReSendError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
            return DioExceptionType::connectionError;
        case QNetworkReply::TimeoutError:
        case QNetworkReply::ProxyTimeoutError:
            return DioExceptionType::connectionTimeout;
        case QNetworkReply::OperationCanceledError:
            return DioExceptionType::cancel;
        default:
            return DioExceptionType::unknown;
    }
}

// The error's enumerator name; Qt's own error text carries the address and its query,
// which may hold personal values.
QString networkErrorName(QNetworkReply::NetworkError error) {
    const char* key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return key ? QString::fromLatin1(key) : QString::number(error);
}

}  // namespace

HttpCall::HttpCall(QNetworkAccessManager& manager, RequestOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)) {
    QNetworkRequest request(m_options.address());
    for (const auto& h : m_options.headers) {
        request.setRawHeader(h.first, h.second);
    }
    // A redirect to another origin would carry the session headers (and a 307 the body)
    // there: only redirects within the same scheme, host and port are followed; another
    // one ends the call as an answer of its own status.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         m_options.followRedirects ? QNetworkRequest::SameOriginRedirectPolicy
                                                   : QNetworkRequest::ManualRedirectPolicy);
    if (m_options.method == "GET" && m_options.body.isNone()) {
        m_reply = manager.get(request);
    } else if (isWrite(m_options.method)) {
        // A write goes out once: its body cannot be rewound, so Qt's own resend on a closed
        // connection fails instead of storing the write a second time.
        auto* body = new OneShotBody(bodyBytes(m_options.body));
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        m_reply = manager.sendCustomRequest(request, m_options.method, body);
        body->setParent(m_reply);
    } else {
        m_reply = manager.sendCustomRequest(request, m_options.method, bodyBytes(m_options.body));
    }

    // Waiting in the network queue (a few connections per host) is not connecting: the
    // connect limit starts once the socket starts connecting; a request written to a
    // reused connection goes straight to the receive limit. A bound on the queued time
    // keeps a request from waiting for good.
    m_clock.start();
    // The receive limit is never longer than the queued bound, and a request on a reused
    // connection needs no other: the timer usually runs once for the whole call.
    m_timerDeadlineMs = m_options.receiveTimeout.count();
    m_timer.start(static_cast<int>(m_timerDeadlineMs), this);

    connect(m_reply, &QNetworkReply::socketStartedConnecting, this, &HttpCall::onConnecting);
    connect(m_reply, &QNetworkReply::requestSent, this, &HttpCall::onConnected);
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
        if (sent > 0) {
            onConnected();
        }
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpCall::onActivity);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpCall::onActivity);
    connect(m_reply, &QNetworkReply::sslErrors, this, [this] { m_sslFailed = true; });
    connect(m_reply, &QNetworkReply::finished, this, &HttpCall::onFinished);
}

HttpCall::~HttpCall() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    // A call that settled has nothing left to fail (the failure would only be built and
    // dropped).
    if (!m_result.isDone()) {
        fail(DioExceptionType::cancel, QStringLiteral("The request was cancelled."));
    }
}

void HttpCall::cancel() {
    abortWith(DioExceptionType::cancel);
}

qint64 HttpCall::queuedLimitMs() const {
    return m_options.connectTimeout.count() + m_options.receiveTimeout.count();
}

qint64 HttpCall::deadlineMs() const {
    if (m_connected) {
        return m_lastActivityMs + m_options.receiveTimeout.count();
    }
    if (m_connecting) {
        return m_connectingSinceMs + m_options.connectTimeout.count();
    }
    return queuedLimitMs();
}

void HttpCall::armForDeadline() {
    const qint64 deadline = deadlineMs();
    if (deadline >= m_timerDeadlineMs) {
        return;
    }
    m_timerDeadlineMs = deadline;
    m_timer.start(static_cast<int>(std::max<qint64>(0, deadline - m_clock.elapsed())), this);
}

void HttpCall::onConnecting() {
    if (m_connecting || m_connected) {
        return;
    }
    m_connecting = true;
    m_connectingSinceMs = m_clock.elapsed();
    armForDeadline();
}

void HttpCall::onConnected() {
    if (m_connected) {
        return;
    }
    m_connected = true;
    m_lastActivityMs = m_clock.elapsed();
    armForDeadline();
}

void HttpCall::onActivity() {
    onConnected();
    m_lastActivityMs = m_clock.elapsed();
}

void HttpCall::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    const qint64 now = m_clock.elapsed();
    const qint64 deadline = deadlineMs();
    if (now >= deadline) {
        m_timer.stop();
        abortWith(m_connected ? DioExceptionType::receiveTimeout
                              : DioExceptionType::connectionTimeout);
        return;
    }
    // The limit moved on meanwhile (data arrived, or the request was sent): wait for the
    // rest of it.
    m_timerDeadlineMs = deadline;
    m_timer.start(static_cast<int>(deadline - now), this);
}

void HttpCall::abortWith(DioExceptionType reason) {
    if (!m_reply || m_reply->isFinished() || m_abortReason) {
        return;
    }
    m_abortReason = reason;
    m_reply->abort();
}

void HttpCall::fail(DioExceptionType type, const QString& message,
                    std::optional<DioResponse> response) {
    m_result.fail(
        std::make_exception_ptr(DioException(type, m_options, message, std::move(response))));
}

void HttpCall::onFinished() {
    // An abort emits finished at once, and a finished the reply had already queued may still
    // arrive after it: the first one settles the call, later ones have nothing left to do.
    if (!m_reply) {
        return;
    }
    m_timer.stop();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    deleteLater();

    if (m_abortReason) {
        switch (*m_abortReason) {
            case DioExceptionType::connectionTimeout:
                fail(*m_abortReason, QStringLiteral("The connection took longer than %1 ms.")
                                         .arg(m_options.connectTimeout.count()));
                return;
            case DioExceptionType::receiveTimeout:
                fail(*m_abortReason, QStringLiteral("No data was received for %1 ms.")
                                         .arg(m_options.receiveTimeout.count()));
                return;
            default:
                fail(DioExceptionType::cancel, QStringLiteral("The request was cancelled."));
                return;
        }
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        const DioExceptionType type = typeOfNetworkError(reply->error(), m_sslFailed);
        fail(type,
             QStringLiteral("The request failed (%1).").arg(networkErrorName(reply->error())));
        return;
    }

    DioResponse response;
    response.requestOptions = m_options;
    response.statusCode = status.toInt();
    response.realUri = reply->url();
    response.headers = reply->rawHeaderPairs();
    response.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    response.rawBody = reply->readAll();
    const bool ok = response.statusCode >= 200 && response.statusCode < 300;

    const bool json = m_options.responseType == ResponseType::json &&
                      http_decoding::isJsonContentType(response.contentType);
    bool decodeFailed = false;
    if (json && !response.rawBody.trimmed().isEmpty()) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(response.rawBody, &error);
        if (error.error == QJsonParseError::NoError) {
            response.data = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        } else {
            // A bare scalar ("true", "3", "\"x\"") is valid JSON but not a document.
            const QJsonDocument wrapped =
                QJsonDocument::fromJson("[" + response.rawBody + "]", &error);
            if (error.error == QJsonParseError::NoError && wrapped.array().size() == 1) {
                response.data = wrapped.array().first();
            } else {
                decodeFailed = true;
            }
        }
    } else if (!json) {
        response.data = QString::fromUtf8(response.rawBody);
        response.isText = true;
    }
    if (decodeFailed) {
        response.data = QString::fromUtf8(response.rawBody);
        response.isText = true;
        if (ok) {
            fail(DioExceptionType::unknown,
                 QStringLiteral("The answer is not valid JSON (status %1).")
                     .arg(response.statusCode),
                 std::move(response));
            return;
        }
    }

    if (ok) {
        m_result.complete(std::move(response));
        return;
    }
    const int code = response.statusCode;
    fail(DioExceptionType::badResponse,
         QStringLiteral("The request failed with status code %1.").arg(code), std::move(response));
}
