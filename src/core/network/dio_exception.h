#pragma once

#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "core/network/dio_response.h"
#include "core/network/request_options.h"

// The kinds of failure of the HTTP layer.
enum class DioExceptionType {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse,
    cancel,
    connectionError,
    unknown,
};

// The kind's own name ("receiveTimeout").
QString dioExceptionTypeName(DioExceptionType type);

// A failure of the HTTP layer: the request it belongs to, its kind, and the answer when
// one arrived (a status outside 200 to 299, or a body of the wrong kind). Its message
// never holds the request's address, so it is safe to print.
class DioException : public std::exception {
public:
    DioException(DioExceptionType type, RequestOptions requestOptions, QString message,
                 std::optional<DioResponse> response = std::nullopt);

    DioExceptionType type() const { return m_type; }
    const RequestOptions& requestOptions() const { return m_requestOptions; }
    const std::optional<DioResponse>& response() const { return m_response; }
    const QString& message() const { return m_message; }
    // The status of the answer, when there was one.
    std::optional<int> statusCode() const;

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    DioExceptionType m_type;
    RequestOptions m_requestOptions;
    QString m_message;
    std::optional<DioResponse> m_response;
    std::string m_what;
};
