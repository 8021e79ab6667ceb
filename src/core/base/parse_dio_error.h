#pragma once

#include "core/base/api_error.h"

class DioException;

// The single place where the user-facing text of a failed call is decided.
ApiError parseDioError(const DioException& error);

namespace parse_dio_error {

// The message chosen from the status alone.
QString statusText(std::optional<int> status);
// The text of a legacy message key (compared upper-cased), or none.
std::optional<QString> messageForLegacyMessageKey(const QString& key);
// Whether a text (leading white space removed, lower-cased) starts an HTML page.
bool looksLikeHtml(const QString& text);

}  // namespace parse_dio_error
