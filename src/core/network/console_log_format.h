#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

// The text forms of the console request log, with every secret masked.
namespace console_log {

// Printed in place of a secret value.
inline const QString kMask = QStringLiteral("***");

// A duration as hours:minutes:seconds with six decimals ("0:00:20.000000").
QString durationText(std::chrono::milliseconds duration);
QString durationText(const std::optional<std::chrono::milliseconds>& duration);
// The same written at the end of a line.
void appendDuration(QString& out, const std::optional<std::chrono::milliseconds>& duration);
// A whole number in decimal, written at the end of a line.
void appendNumber(QString& out, qint64 n);

// Whether a body member or query key holds a credential or a personal value: the log
// redactor's forbidden keys, the point-of-sale staff credentials, a booking's customer
// contact details, the personal members of a customer's or staff member's record (names,
// birthday, notes, address, photo) and signed upload addresses.
bool isMaskedKey(const QString& key);

// The value with every masked member replaced, at any depth; with maskData the
// top-level "data" member too (the token refresh's answer).
QJsonValue maskJson(const QJsonValue& value, bool maskData = false);

// JSON indented by two spaces.
QString prettyJson(const QJsonValue& value);
// prettyJson(maskJson(value, maskData)), written in one pass.
QString maskedPrettyJson(const QJsonValue& value, bool maskData = false);
// The same written at the end of a line.
void appendMaskedPrettyJson(QString& out, const QJsonValue& value, bool maskData = false);

// A body text: JSON text is masked and indented. Text that is not JSON keeps its form
// with the values of masked keys replaced ("key": value and key=value), or is replaced
// whole for a token operation (secretBody) or when maskData is set.
QString printableText(const QString& text, bool maskData = false, bool secretBody = false);

// Text that is not JSON with the values of masked keys replaced, also in a JSON text
// that breaks off in the middle.
QString maskRawText(const QString& text);

// The address with the values of masked query keys and of a signed address's signing
// keys (signature, credential) replaced.
QString maskedUrl(const QUrl& url);

// The value of a request header as it is printed.
QString headerValue(const QByteArray& name, const QByteArray& value);

}  // namespace console_log
