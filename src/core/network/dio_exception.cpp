/*
 * Builds the failure object of the HTTP layer: the constructor joins the kind's name and the
 * message into the text what() returns, and statusCode() reads the stored answer.
 */
#include "core/network/dio_exception.h"

QString dioExceptionTypeName(DioExceptionType type) {
    switch (type) {
        case DioExceptionType::connectionTimeout:
            return QStringLiteral("connectionTimeout");
        case DioExceptionType::sendTimeout:
            return QStringLiteral("sendTimeout");
        case DioExceptionType::receiveTimeout:
            return QStringLiteral("receiveTimeout");
        case DioExceptionType::badCertificate:
            return QStringLiteral("badCertificate");
        case DioExceptionType::badResponse:
            return QStringLiteral("badResponse");
        case DioExceptionType::cancel:
            return QStringLiteral("cancel");
        case DioExceptionType::connectionError:
            return QStringLiteral("connectionError");
        case DioExceptionType::unknown:
            break;
    }
    // Reached by unknown through its break and by a value outside the enumerators.
    return QStringLiteral("unknown");
}

// The what() text is built once here, because what() hands out a pointer into it. It reads
// m_message, not the moved-from parameter, so m_message must stay declared before m_what.
DioException::DioException(DioExceptionType type, RequestOptions requestOptions, QString message,
                           std::optional<DioResponse> response)
    : m_type(type),
      m_requestOptions(std::move(requestOptions)),
      m_message(std::move(message)),
      m_response(std::move(response)),
      m_what((QStringLiteral("DioException [") + dioExceptionTypeName(type) +
              QStringLiteral("]: ") + m_message)
                 .toStdString()) {}

std::optional<int> DioException::statusCode() const {
    // Zero is the default of DioResponse and counts as no status.
    if (!m_response || m_response->statusCode == 0) {
        return std::nullopt;
    }
    return m_response->statusCode;
}
