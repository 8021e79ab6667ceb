#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <chrono>
#include <optional>

// One query pair. A null value writes the key alone; numbers are written in decimal,
// booleans as "true" / "false", texts as URL query components (a space becomes "+").
struct QueryParam {
    QString key;
    QJsonValue value;
};

// How the answer is to be decoded: by its content type (JSON or text), or always as text.
enum class ResponseType { json, plain };

// The body of a request: none, a JSON value (sent as JSON text), or a text sent unchanged.
struct RequestBody {
    enum class Kind { none, json, text };
    Kind kind = Kind::none;
    QJsonValue json;
    QString text;

    static RequestBody none() { return {}; }
    static RequestBody ofJson(QJsonValue value) { return {Kind::json, std::move(value), {}}; }
    static RequestBody ofText(QString value) { return {Kind::text, {}, std::move(value)}; }
    bool isNone() const { return kind == Kind::none; }
};

// Everything that describes one request. The HTTP client copies its base options into
// each request; a retry after a token refresh is a copy of the original with only the
// session headers renewed.
struct RequestOptions {
    QByteArray method = "GET";
    QString baseUrl;
    QString path;
    QList<QueryParam> queryParameters;
    QList<QPair<QByteArray, QByteArray>> headers;
    RequestBody body;
    // Empty: none named (a request with a body then gets "application/json").
    QByteArray contentType;
    ResponseType responseType = ResponseType::json;
    std::chrono::milliseconds connectTimeout{20000};
    std::optional<std::chrono::milliseconds> sendTimeout;
    std::chrono::milliseconds receiveTimeout{60000};
    bool followRedirects = true;
    bool receiveDataWhenStatusError = true;
    QVariantMap extra;

    // Pipeline bookkeeping: whether this is the one retry after a token refresh, and the
    // access token its session headers carried when it was sent.
    bool isRetry = false;
    std::optional<QString> sentAccessToken;
    // uri() as the request entered the HTTP client, which sets it again for every request
    // it is given (a retry too): the interceptors and the call read it instead of joining
    // the address once more. Empty before.
    QUrl resolvedUri;

    // The full address: base URL joined with the path, "//" after the scheme collapsed,
    // the query appended after "?" (or "&" when the text already holds one), dot
    // segments removed.
    QUrl uri() const;
    // resolvedUri once set, else uri().
    QUrl address() const { return resolvedUri.isEmpty() ? uri() : resolvedUri; }

    std::optional<QByteArray> header(const QByteArray& name) const;
    // Replaces a header of the same name (compared without case) or appends it.
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(const QByteArray& name);
};

namespace url_encoding {

// A text as a URL query component: everything but letters, digits and "-._~" is
// percent-encoded, a space becomes "+".
QByteArray queryComponent(const QString& text);

// The query text of the pairs, in order ("a=1&b&c=x+y").
QByteArray queryText(const QList<QueryParam>& params);

}  // namespace url_encoding
