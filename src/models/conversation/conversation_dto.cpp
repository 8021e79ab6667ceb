/*
 * Expands the field lists into the records' conversion code and adds by hand a conversation's
 * partial copy, name, initials and colour. The initials are taken from name(), so they share its
 * fallback to the customer id.
 */
#include "models/conversation/conversation_dto.h"

#include "components/theme/theme.h"

#include <QRegularExpression>

PLUMEO_DEFINE_RECORD(ConversationBookingDTO, CONVERSATION_BOOKING_DTO_FIELDS)
PLUMEO_DEFINE_RECORD(OutcomeDTO, OUTCOME_DTO_FIELDS)
PLUMEO_DEFINE_RECORD(ConversationDto, CONVERSATION_DTO_FIELDS)
PLUMEO_DEFINE_RECORD(ConversationSummaryDTO, CONVERSATION_SUMMARY_DTO_FIELDS)
PLUMEO_DEFINE_FROM_JSON(ConversationSummaryResDTO, CONVERSATION_SUMMARY_RES_DTO_FIELDS)
PLUMEO_DEFINE_TO_JSON(ConversationSummaryResDTO, CONVERSATION_SUMMARY_RES_DTO_FIELDS)

ConversationDto ConversationDto::copyWith(const Changes& changes) const {
    ConversationDto out = *this;
    // Tests that a value was given, not that it is true: passing false marks the conversation
    // unread.
    if (changes.isRead) {
        out.isRead = changes.isRead;
    }
    if (changes.lastMessage) {
        out.lastMessage = changes.lastMessage;
    }
    return out;
}

QString ConversationDto::name() const {
    // Only an absent name falls back to the id; a present but empty one is returned empty.
    if (customerName) {
        return *customerName;
    }
    return customerId.value_or(QString());
}

QString ConversationDto::initials() const {
    const QString full = name();
    if (full.isEmpty()) {
        return QString();
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList pieces = full.trimmed().split(blanks, Qt::SkipEmptyParts);
    // "Anna Maria Lee" gives "AL", skipping the middle word, and "anna" gives "AN". A name of
    // blanks alone has no pieces and ends as an empty text.
    if (pieces.size() >= 2) {
        return (pieces.constFirst().left(1) + pieces.constLast().left(1)).toUpper();
    }
    return full.trimmed().left(2).toUpper();
}

QColor ConversationDto::avatarColor() const {
    std::optional<ConversationStatus> status = aiStatus;
    if (!status) {
        status = outcomeStatus;
    }
    if (!status && outcome) {
        status = outcome->status;
    }
    return status ? conversationStatusColor(*status)
                  : QColor::fromRgba(theme::rgb::conversationGrey);
}
