#pragma once

#include <QColor>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <stdexcept>

// The status of an AI conversation or of its outcome, in this order. The JSON texts
// equal the member names.
enum class ConversationStatus {
    AI_HANDLES,
    FORWARDING,
    NEED_REVIEW,
    BOOKED,
    CANCELLED,
    RESCHEDULE,
    REVIEW
};

// A status text outside the seven: "`X` is not one of the supported values: AI_HANDLES, ...".
class UnsupportedValueError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// "AI_HANDLES", ...
QString conversationStatusValue(ConversationStatus status);
// "AI handles", "Forwarding", "Need review", "Booked", "Cancelled", "Reschedule", "Review".
QString conversationStatusLabel(ConversationStatus status);
// Green, orange, purple or red, as the badges and avatars draw them.
QColor conversationStatusColor(ConversationStatus status);

namespace conversation_status {
// Strict: null gives none, one of the seven texts its member, anything else throws
// UnsupportedValueError.
std::optional<ConversationStatus> read(const QJsonValue& value);
// The member's text, or null.
QJsonValue write(std::optional<ConversationStatus> status);
// Reads `key` of `o` (absent counts as null).
std::optional<ConversationStatus> read(const QJsonObject& o, const QString& key);
}  // namespace conversation_status
