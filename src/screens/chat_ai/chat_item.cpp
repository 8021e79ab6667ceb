/*
 * Derives what a message row shows from the message, its older neighbour and the customer id:
 * text, side, avatar, date, time and channel. The functions keep no state, and times are moved to
 * the shop's zone first, so day breaks follow the shop's calendar.
 */
#include "screens/chat_ai/chat_item.h"

#include "utils/date_pattern.h"
#include "utils/date_time_utils.h"

namespace {

// A message's time in the shop's zone, as every time the application shows.
QDateTime shopTime(const MessageDto& m) {
    return DateTimeUtils::convertToShopTz(m.time());
}

}  // namespace

QString ChatItem::cleanText(const QString& message) {
    QString out;
    out.reserve(message.size());
    const QString blanks(19, QLatin1Char(' '));
    for (qsizetype i = 0; i < message.size(); ++i) {
        // Skips 20 characters: the line break, plus 19 blanks by the jump below. After a break
        // with 20 blanks one blank stays; with 18 nothing is removed.
        if (message.at(i) == QLatin1Char('\n') && message.mid(i + 1, 19) == blanks) {
            i += 19;
            continue;
        }
        out.append(message.at(i));
    }
    return out.trimmed();
}

bool ChatItem::isIncoming(const MessageDto& m, const QString& customerId) {
    // The empty test is needed because every string contains the empty one, which would make any
    // sender the customer.
    return m.sender && !customerId.isEmpty() && m.sender->contains(customerId);
}

bool ChatItem::isNewSender(const MessageDto& m, const MessageDto* above) {
    if (!above) {
        return m.sender.has_value();
    }
    return m.sender != above->sender;
}

bool ChatItem::isSameDayAsAbove(const MessageDto& m, const MessageDto* above) {
    return above && shopTime(m).date() == shopTime(*above).date();
}

QString ChatItem::dateLine(const MessageDto& m) {
    // The 12-hour hour beside its AM/PM mark.
    return formatDatePattern(shopTime(m), QStringLiteral("EEE, MMM dd, yyyy, hh:mm a"));
}

QString ChatItem::timeText(const MessageDto& m) {
    return formatDatePattern(shopTime(m), QStringLiteral("HH:mm"));
}

QString ChatItem::channelText(const MessageDto& m) {
    const QString channel = m.channel.value_or(QString());
    if (channel.isEmpty()) {
        return QString();
    }
    const QString shown = MessageDto::channelWhiteList().contains(channel)
                              ? QStringLiteral("Notifications")
                              : channel;
    return QLatin1Char('(') + shown + QLatin1Char(')');
}
