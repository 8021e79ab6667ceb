/*
 * Turns a RestRequest into the HTTP client's options, sends it and hands back the decoded JSON.
 * Both fetch methods build their options through optionsFor; fetchValue returns whatever was
 * decoded, while fetchObject insists on an object, which the envelope readers need.
 */
#include "core/api/rest_client.h"

#include <QUrl>

#include "core/api/rest_errors.h"
#include "core/network/dio_client.h"
#include "core/network/dio_exception.h"

namespace rest_path {

QString param(const QString& value) {
    // Checked before encoding because percent-encoding leaves dots untouched. Other values are
    // encoded, so "a/b" gives "a%2Fb".
    if (value == QStringLiteral(".") || value == QStringLiteral("..")) {
        throw InvalidPathParameter("a path parameter may not be \".\" or \"..\"");
    }
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace rest_path

// The HTTP client is held by pointer and not owned, so it must outlive this object.
RestClient::RestClient(DioClient& dio, QString baseUrl)
    : m_dio(&dio), m_baseUrl(std::move(baseUrl)) {}

RequestOptions RestClient::optionsFor(RestRequest request) const {
    RequestOptions options = m_dio->newRequest(request.method.toUpper(), std::move(request.path));
    // An empty base URL falls back to the HTTP client's own; any other is used as given.
    if (!m_baseUrl.trimmed().isEmpty()) {
        options.baseUrl = m_baseUrl;
    }
    if (request.dropNullQuery) {
        request.query.removeIf(
            [](const QueryParam& p) { return p.value.isNull() || p.value.isUndefined(); });
    }
    options.queryParameters = std::move(request.query);
    options.body = std::move(request.body);
    options.responseType = ResponseType::json;
    return options;
}

QCoro::Task<QJsonValue> RestClient::fetchValue(RestRequest request) const {
    DioClient* dio = m_dio;
    RequestOptions options = optionsFor(std::move(request));
    const DioResponse response = co_await dio->fetch(std::move(options));
    co_return response.data;
}

QCoro::Task<QJsonObject> RestClient::fetchObject(RestRequest request) const {
    DioClient* dio = m_dio;
    RequestOptions options = optionsFor(std::move(request));
    // The options are not moved here, unlike in fetchValue, because the exception below carries
    // them.
    const DioResponse response = co_await dio->fetch(options);
    // Nothing of this client is used past the wait: it may be gone by now.
    if (!response.isText && (response.data.isUndefined() || response.data.isNull())) {
        throw NullValueError("the reply has no value where an envelope was expected");
    }
    // Text replies end here whatever their data holds, as do arrays, numbers, strings and
    // booleans.
    if (response.isText || !response.data.isObject()) {
        throw DioException(DioExceptionType::unknown, std::move(options),
                           QStringLiteral("The reply is not a JSON object."), response);
    }
    co_return response.data.toObject();
}
