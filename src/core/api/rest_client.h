#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "core/network/request_options.h"
#include "models/base/base_response.h"
#include "models/paging_response/base_paginate_response.h"

class DioClient;

// One operation as it goes on the wire.
struct RestRequest {
    QByteArray method;
    // Literal pieces joined with encoded parameters (rest_path::param).
    QString path;
    // In the operation's order; a null value writes the key alone unless dropped.
    QList<QueryParam> query;
    // The operations whose table drops null query values.
    bool dropNullQuery = false;
    RequestBody body;
};

namespace rest_path {

// A path parameter, percent-encoded so that "/", "?", "&", "#" and "%" stay inside its
// segment; "." and ".." are refused (InvalidPathParameter), as they would climb the path.
QString param(const QString& value);

}  // namespace rest_path

// An operation builds its RestRequest as a named local and then awaits `call` with it:
// GCC 12 mishandles a class-type temporary created inside a co_await operand (it is
// destroyed twice), so no request is written in place inside the co_await expression.
//
// The base of every REST client: the shared HTTP client and the service's base URL, both
// fixed when the client is made. Failures reach the caller unchanged and are not logged
// here: DioException (the HTTP layer, also for a reply that is not a JSON object),
// NullValueError (an empty or null reply), JsonTypeError (a value of the wrong kind).
class RestClient {
public:
    RestClient(DioClient& dio, QString baseUrl);
    virtual ~RestClient() = default;

    const QString& baseUrl() const { return m_baseUrl; }
    DioClient& dio() const { return *m_dio; }

    // The request options of an operation (base URL, path, query, body).
    RequestOptions optionsFor(RestRequest request) const;

protected:
    // Sends the request and gives the decoded JSON object.
    QCoro::Task<QJsonObject> fetchObject(RestRequest request) const;
    // Sends the request and gives the decoded value as it is.
    QCoro::Task<QJsonValue> fetchValue(RestRequest request) const;

    // An enveloped operation: the reply read as BaseResponse with the payload reader.
    template <typename Reader>
    QCoro::Task<BaseResponse<typename Reader::Type>> call(RestRequest request,
                                                          Reader read = {}) const {
        const QJsonObject o = co_await fetchObject(std::move(request));
        co_return BaseResponse<typename Reader::Type>::fromJson(o, read);
    }

    // A paged operation: the whole reply read as BasePaginateResponse.
    template <typename X>
    QCoro::Task<BasePaginateResponse<X>> callPaged(RestRequest request) const {
        const QJsonObject o = co_await fetchObject(std::move(request));
        co_return BasePaginateResponse<X>::fromJson(o);
    }

private:
    DioClient* m_dio;
    QString m_baseUrl;
};
