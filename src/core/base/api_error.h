#pragma once

#include <QString>
#include <optional>

// A failed call as the user and the logs see it.
struct ApiError {
    // The text for the user; empty for authentication failures and cancellations.
    QString message;
    // The service's own error code ("code" of the first "errors" element, or "messageKey").
    std::optional<QString> serverCode;
    // The answer's status; none when no answer arrived.
    std::optional<int> httpStatus;
    bool auth = false;       // the answer was 401 or 403
    bool network = false;    // no answer arrived
    bool cancelled = false;  // the request was cancelled

    // "ApiError(status: 404, serverCode: null, auth: false, network: false, cancelled: false,
    // message: ...)".
    QString toString() const;

    friend bool operator==(const ApiError&, const ApiError&) = default;
};
