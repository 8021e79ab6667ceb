#pragma once

#include <QList>
#include <QString>

#include "models/conversation/message_dto.h"

// How one message of a thread is drawn.
struct ChatItem {
    // The message with every line break followed by exactly 19 blanks removed, trimmed.
    static QString cleanText(const QString& message);
    // From the customer: a sender that contains the customer id.
    static bool isIncoming(const MessageDto& m, const QString& customerId);
    // Against the next older message (none for the oldest loaded): the senders differ
    // (for the oldest: unless its sender is absent); both fall on the same shop date.
    static bool isNewSender(const MessageDto& m, const MessageDto* above);
    static bool isSameDayAsAbove(const MessageDto& m, const MessageDto* above);
    // "EEE, MMM dd, yyyy, hh:mm a" of the message's time in the shop's zone.
    static QString dateLine(const MessageDto& m);
    // "HH:mm" in the shop's zone.
    static QString timeText(const MessageDto& m);
    // "(SMS)", "(Notifications)" for the notification channels, empty without a channel.
    static QString channelText(const MessageDto& m);
};
