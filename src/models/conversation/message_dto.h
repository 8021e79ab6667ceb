/*
 * Defines a message of a conversation thread from one field list, which gives the members here and
 * their JSON code in the source file. A helper turns the numeric time into a local one, and a
 * static list names the notification channels for callers to compare `channel` with.
 */
#pragma once

#include <QDateTime>
#include <QStringList>

#include "models/base/extra_field_codecs.h"

// One message of an AI conversation thread.
#define MESSAGE_DTO_FIELDS(F)                       \
    F(Int64, id, "id", Null)                        \
    F(Text, conversationId, "conversationId", Null) \
    F(Text, messageType, "messageType", Null)       \
    F(Text, message, "message", Null)               \
    F(Text, sender, "sender", Null)                 \
    F(Text, receiver, "receiver", Null)             \
    F(Text, channel, "channel", Null)               \
    F(Text, mode, "mode", Null)                     \
    F(Text, agent, "agent", Null)                   \
    F(Text, identityType, "identityType", Null)     \
    F(Text, identityId, "identityId", Null)         \
    F(Text, identityName, "identityName", Null)     \
    F(Int64, timestamp, "timestamp", Null)          \
    F(DateTime, createdAt, "createdAt", Null)

// Two times are kept side by side: time() uses the number in `timestamp` and does not look at
// `createdAt`, which is read as a date.
struct MessageDto {
    MESSAGE_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static MessageDto fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // The device-local time `timestamp` seconds after 1970-01-01 UTC (0 when absent).
    QDateTime time() const;

    // The channels whose messages are automatic notifications, not conversation.
    static const QStringList& channelWhiteList();

    // Compares content as well as `id`, so a message whose text has changed is no longer equal to
    // its earlier copy.
    friend bool operator==(const MessageDto&, const MessageDto&) = default;
};
size_t qHash(const MessageDto& r, size_t seed = 0);
