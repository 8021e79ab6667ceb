/*
 * Describes the inbox data from the smallest part up to the page: an outcome holds bookings, a
 * conversation holds its outcome and messages, and a page holds the day's counts, the
 * conversations and the paging. Each field list is the one source for its record, expanded into
 * members here and into conversion code in the source file, so a new entry reaches both. A record
 * stands before the one that holds it, because the holder's members need its type.
 */
#pragma once

#include <QColor>
#include <QDateTime>
#include <QStringList>

#include "models/conversation/conversation_codecs.h"
#include "models/conversation/message_dto.h"
#include "models/paging_response/paging_dto.h"

// One booking named in a conversation's outcome.
#define CONVERSATION_BOOKING_DTO_FIELDS(F)  \
    F(Text, id, "id", Null)                 \
    F(DateTime, datetime, "datetime", Null) \
    F(TextList, services, "services", Null) \
    F(Text, tech, "tech", Null)

// Reached through the `booking` list of OutcomeDTO; the outcome's other three booking lists hold
// plain texts instead of these records.
struct ConversationBookingDTO {
    // Turns each entry into a member. The first argument names the codec, which sets the member's
    // type and how it is read and written; the second is the member's name and the third its JSON
    // key.
    CONVERSATION_BOOKING_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static ConversationBookingDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    // Being defaulted, the comparison covers each member the list expands to, so a new entry takes
    // part without a change here.
    friend bool operator==(const ConversationBookingDTO&, const ConversationBookingDTO&) = default;
};
// Lets bookings serve as keys in Qt's hash containers, which need equal values to have equal
// hashes.
size_t qHash(const ConversationBookingDTO& r, size_t seed = 0);

// What a conversation came to.
#define OUTCOME_DTO_FIELDS(F)                                       \
    F(ConvStatus, status, "status", Null)                           \
    F(RecordList<ConversationBookingDTO>, booking, "booking", Null) \
    F(TextList, newBookings, "newBookings", Null)                   \
    F(TextList, updatedBookings, "updatedBookings", Null)           \
    F(TextList, cancelledBookings, "cancelledBookings", Null)

// `status` uses the strict ConvStatus codec, so a text outside the supported ones throws instead
// of being read as none.
struct OutcomeDTO {
    OUTCOME_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static OutcomeDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    friend bool operator==(const OutcomeDTO&, const OutcomeDTO&) = default;
};
size_t qHash(const OutcomeDTO& r, size_t seed = 0);

// One conversation of the AI assistant with a customer.
#define CONVERSATION_DTO_FIELDS(F)                            \
    F(Text, identityType, "identityType", Null)               \
    F(Text, customerId, "customerId", Null)                   \
    F(Text, customerName, "customerName", Null)               \
    F(Text, customerPhone, "customerPhone", Null)             \
    F(Text, shopId, "shopId", Null)                           \
    F(Text, channel, "channel", Null)                         \
    F(Text, mode, "mode", Null)                               \
    F(Bool, isRead, "isRead", Null)                           \
    F(TextList, newBookings, "newBookings", Null)             \
    F(TextList, updatedBookings, "updatedBookings", Null)     \
    F(TextList, cancelledBookings, "cancelledBookings", Null) \
    F(Text, summary, "summary", Null)                         \
    F(Text, conversationSummary, "conversationSummary", Null) \
    F(Text, notes, "notes", Null)                             \
    F(DateTime, startedAt, "startedAt", Null)                 \
    F(DateTime, lastMessageAt, "lastMessageAt", Null)         \
    F(Text, lastMessage, "lastMessage", Null)                 \
    F(Int64, timestamp, "timestamp", Null)                    \
    F(Text, conversationId, "conversationId", Null)           \
    F(ConvStatus, outcomeStatus, "outcomeStatus", Null)       \
    F(ConvStatus, aiStatus, "aiStatus", Null)                 \
    F(Record<OutcomeDTO>, outcome, "outcome", Null)           \
    F(RecordList<MessageDto>, messages, "messages", Null)     \
    F(Bool, hasMore, "hasMore", Null)                         \
    F(Int64, nextCursor, "nextCursor", Null)

// The three booking lists exist both here and inside `outcome`, and nothing in this type copies
// one to the other. Likewise `aiStatus`, `outcomeStatus` and the outcome's own status may all be
// set at once and may differ; avatarColor() settles that by its order of preference.
struct ConversationDto {
    CONVERSATION_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static ConversationDto fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // Unset means keep, so the default `{}` yields a plain copy, and neither field can be put back
    // to none this way.
    struct Changes {
        std::optional<bool> isRead;
        std::optional<QString> lastMessage;
    };
    // Equal to this one except for the values given.
    ConversationDto copyWith(const Changes& changes = {}) const;

    // `customerName`, else `customerId`, else empty.
    QString name() const;
    // First letters of the first and last words, or the first two letters of a one-word
    // name, upper-cased; empty without a name.
    QString initials() const;
    // The colour of the first present of `aiStatus`, `outcomeStatus` and the outcome's
    // status; blue grey when none is.
    QColor avatarColor() const;

    // Compares the whole content: two copies of one conversation that differ just in `isRead` are
    // unequal. To find the same conversation again, compare `conversationId`.
    friend bool operator==(const ConversationDto&, const ConversationDto&) = default;
};
size_t qHash(const ConversationDto& r, size_t seed = 0);

// The counts of one day's conversations.
#define CONVERSATION_SUMMARY_DTO_FIELDS(F)   \
    F(Int64, aiHandles, "aiHandles", Null)   \
    F(Int64, forwarding, "forwarding", Null) \
    F(Int64, needReview, "needReview", Null) \
    F(Int64, voice, "voice", Null)           \
    F(Int64, chat, "chat", Null)             \
    F(Int64, total, "total", Null)           \
    F(Int64, booked, "booked", Null)         \
    F(Int64, cancelled, "cancelled", Null)   \
    F(Int64, reschedule, "reschedule", Null) \
    F(Int64, review, "review", Null)         \
    F(DateTime, date, "date", Null)

// The counts are kept as received and `total` is not summed from the others. An absent count stays
// distinct from a count of 0.
struct ConversationSummaryDTO {
    CONVERSATION_SUMMARY_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static ConversationSummaryDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    friend bool operator==(const ConversationSummaryDTO&, const ConversationSummaryDTO&) = default;
};
size_t qHash(const ConversationSummaryDTO& r, size_t seed = 0);

// One page of the conversation inbox.
#define CONVERSATION_SUMMARY_RES_DTO_FIELDS(F)                           \
    F(Record<ConversationSummaryDTO>, summary, "summary", Null)          \
    F(RecordList<ConversationDto>, conversations, "conversations", Null) \
    F(Record<PagingDto>, pagination, "pagination", Null)                 \
    F(DateTime, date, "date", Null)

// Has no operator== and no qHash, unlike the summary and the conversations it holds, so a change
// is found by comparing those parts.
struct ConversationSummaryResDTO {
    CONVERSATION_SUMMARY_RES_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static ConversationSummaryResDTO fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
