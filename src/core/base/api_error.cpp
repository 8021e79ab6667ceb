/*
 * Renders an error as a single line of text, writing absent optional values as the word null.
 */
#include "core/base/api_error.h"

namespace {

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

// The message is free text and comes last, so commas inside it cannot blur the fixed fields.
QString ApiError::toString() const {
    return QStringLiteral("ApiError(status: ") +
           (httpStatus ? QString::number(*httpStatus) : QStringLiteral("null")) +
           QStringLiteral(", serverCode: ") + serverCode.value_or(QStringLiteral("null")) +
           QStringLiteral(", auth: ") + boolText(auth) + QStringLiteral(", network: ") +
           boolText(network) + QStringLiteral(", cancelled: ") + boolText(cancelled) +
           QStringLiteral(", message: ") + message + QLatin1Char(')');
}
