/*
 * Turns the parts of a request into its address and edits its header list. uri() joins base and
 * path, collapses slashes, and only then appends the query that queryText() has already encoded.
 * Header names are compared without case.
 */
#include "core/network/request_options.h"

#include <QVariant>

namespace url_encoding {

QByteArray queryComponent(const QString& text) {
    QByteArray out = QUrl::toPercentEncoding(text);
    // A literal plus is already "%2B" at this point, so "+" can only mean a space: "a b+c" becomes
    // "a+b%2Bc".
    out.replace("%20", "+");
    return out;
}

namespace {

QByteArray valueText(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Bool:
            return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
        case QJsonValue::Double:
            return value.toVariant().toString().toUtf8();
        case QJsonValue::String:
            return queryComponent(value.toString());
        // An array or object gives no text, so queryText() writes "key=" for it.
        default:
            return {};
    }
}

}  // namespace

QByteArray queryText(const QList<QueryParam>& params) {
    QByteArray out;
    for (const QueryParam& p : params) {
        if (!out.isEmpty()) {
            out += '&';
        }
        out += queryComponent(p.key);
        if (!p.value.isNull() && !p.value.isUndefined()) {
            out += '=';
            out += valueText(p.value);
        }
    }
    return out;
}

}  // namespace url_encoding

namespace {

// Collapses every "//" after the scheme's "://" into "/".
QString collapseSlashes(QString text) {
    const qsizetype schemeEnd = text.indexOf(QStringLiteral("://"));
    const qsizetype from = schemeEnd < 0 ? 0 : schemeEnd + 3;
    QString head = text.left(from);
    QString rest = text.mid(from);
    // One pass only halves a run of slashes, so it repeats: "////" becomes "//", then "/".
    while (rest.contains(QStringLiteral("//"))) {
        rest.replace(QStringLiteral("//"), QStringLiteral("/"));
    }
    return head + rest;
}

bool isAbsolute(const QString& text) {
    const QUrl url(text);
    return url.isValid() && !url.scheme().isEmpty() && text.contains(QStringLiteral("://"));
}

}  // namespace

QUrl RequestOptions::uri() const {
    const QString base = baseUrl.trimmed();
    // No slash is inserted between base and path, so one of them must bring it; if both do, the
    // next step merges them. An absolute path ignores the base.
    QString joined = isAbsolute(path) ? path : base + path;
    joined = collapseSlashes(joined);
    QByteArray encoded = joined.toUtf8();
    const QByteArray query = url_encoding::queryText(queryParameters);
    if (!query.isEmpty()) {
        encoded += encoded.contains('?') ? '&' : '?';
        encoded += query;
    }
    // fromEncoded keeps the query's escapes; parsing the text as unencoded could change them.
    return QUrl::fromEncoded(encoded).adjusted(QUrl::NormalizePathSegments);
}

std::optional<QByteArray> RequestOptions::header(const QByteArray& name) const {
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            return h.second;
        }
    }
    return std::nullopt;
}

void RequestOptions::setHeader(const QByteArray& name, const QByteArray& value) {
    // Only the first match is replaced, the one header() returns, while removeHeader() drops every
    // match.
    for (auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            h.second = value;
            return;
        }
    }
    headers.append({name, value});
}

void RequestOptions::removeHeader(const QByteArray& name) {
    headers.removeIf([&name](const QPair<QByteArray, QByteArray>& h) {
        return h.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}
