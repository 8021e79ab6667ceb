/*
 * Links each conversation status to its JSON text, label and colour through a single table. A
 * row's position equals the enum member's number, so going from status to text is an index and
 * going back is a search whose index becomes the member. Both read functions end in the same
 * strict check, where an absent or null value gives none and an unsupported one throws.
 */
#include "models/conversation/conversation_status.h"

#include "components/theme/theme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>
#include <array>

namespace {

// Plain character pointers let the whole table be a compile-time constant; a QString is made when
// a text is asked for.
struct Traits {
    const char* value;
    const char* label;
    QRgb color;
};

// Rows must keep the enum's order. BOOKED has the number 3 and takes the fourth row; two swapped
// rows would still compile but exchange their texts and colours. A new member needs a row at its
// own position and a larger array size.
constexpr std::array<Traits, 7> kTraits{{
    {"AI_HANDLES", "AI handles", theme::rgb::conversationGreen},
    {"FORWARDING", "Forwarding", theme::rgb::conversationOrange},
    {"NEED_REVIEW", "Need review", theme::rgb::conversationPurple},
    {"BOOKED", "Booked", theme::rgb::conversationGreen},
    {"CANCELLED", "Cancelled", theme::rgb::conversationRed},
    {"RESCHEDULE", "Reschedule", theme::rgb::conversationOrange},
    {"REVIEW", "Review", theme::rgb::conversationPurple},
}};

// Expects a declared member, whose numbers 0 to 6 are the valid indexes.
const Traits& traits(ConversationStatus status) {
    return kTraits[static_cast<size_t>(status)];
}

// The value as the error message shows it: a text as it is, anything else in JSON.
QString shown(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double:
            return value.toVariant().toString();
        case QJsonValue::Array:
            return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
        case QJsonValue::Object:
            return QString::fromUtf8(
                QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        // Covers null and undefined, for which read() returns before it builds a message.
        default:
            return QStringLiteral("null");
    }
}

}  // namespace

QString conversationStatusValue(ConversationStatus status) {
    return QString::fromLatin1(traits(status).value);
}

QString conversationStatusLabel(ConversationStatus status) {
    return QString::fromLatin1(traits(status).label);
}

QColor conversationStatusColor(ConversationStatus status) {
    return QColor::fromRgba(traits(status).color);
}

namespace conversation_status {

std::optional<ConversationStatus> read(const QJsonValue& value) {
    if (value.isNull() || value.isUndefined()) {
        return std::nullopt;
    }
    if (value.isString()) {
        const QString text = value.toString();
        // The match is exact and case-sensitive: "BOOKED" is found at index 3 and becomes that
        // member, while "booked" runs through the loop and ends in the error.
        for (size_t i = 0; i < kTraits.size(); ++i) {
            if (text == QLatin1String(kTraits[i].value)) {
                return static_cast<ConversationStatus>(i);
            }
        }
    }
    // Unknown texts and values of another kind both arrive here; the number 5 is reported as `5`.
    QStringList supported;
    for (const Traits& t : kTraits) {
        supported.append(QString::fromLatin1(t.value));
    }
    const QString message = QLatin1Char('`') + shown(value) +
                            QStringLiteral("` is not one of the supported values: ") +
                            supported.join(QStringLiteral(", "));
    throw UnsupportedValueError(message.toStdString());
}

QJsonValue write(std::optional<ConversationStatus> status) {
    return status ? QJsonValue(conversationStatusValue(*status)) : QJsonValue();
}

std::optional<ConversationStatus> read(const QJsonObject& o, const QString& key) {
    // QJsonObject::value gives undefined for a missing key, which the other overload turns into
    // none.
    return read(o.value(key));
}

}  // namespace conversation_status
