#pragma once

#include "core/logging/log_attributes.h"

// Redaction applied to every log message and attribute before it leaves the process.

QString redactBearerInString(const QString& text);
QString redactEmailInString(const QString& text);
QString redactPhoneInString(const QString& text);

// Bearer tokens, then e-mail addresses, then phone numbers are masked; the result is
// cut to 1024 characters plus "…".
QString sanitizeMessage(const QString& message);

// Drops forbidden keys and absent values; numbers and booleans stay typed, everything
// else becomes redacted text of at most 512 characters plus "…".
LogAttrs sanitizeAttributes(const LogAttrs& attrs);

namespace log_redactor {

// Whether an attribute with this key is dropped (credentials and personal contacts).
bool isForbiddenKey(const QString& key);
// The same for a key already in lower case.
bool isForbiddenLowerKey(QStringView lowerKey);

// The text itself when it has at most maxLength characters, else its first maxLength
// characters followed by "…".
QString truncate(const QString& text, int maxLength);

// The text form of a value as it is redacted and sent.
QString textForm(const QVariant& value);

// Whether the value is sent with its own type (integer, real or boolean).
bool isTypedScalar(const QVariant& value);

}  // namespace log_redactor
