/*
 * Generates the message record's conversion code from its field list and adds its local time and a
 * fixed list of channel names.
 */
#include "models/conversation/message_dto.h"

PLUMEO_DEFINE_RECORD(MessageDto, MESSAGE_DTO_FIELDS)

QDateTime MessageDto::time() const {
    // The moment is set in UTC and then converted, so the zone changes the clock shown, not the
    // instant: 3600 is 01:00 UTC and 02:00 one hour east.
    return QDateTime::fromSecsSinceEpoch(timestamp.value_or(0), Qt::UTC).toLocalTime();
}

const QStringList& MessageDto::channelWhiteList() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList channels{
        QStringLiteral("CustomerNewAppointment"),
        QStringLiteral("CustomerAppointmentDeclined"),
        QStringLiteral("CustomerReminderAppointment"),
        QStringLiteral("CustomerReviewAppointment"),
        QStringLiteral("CustomerRescheduleAppointment"),
        QStringLiteral("CustomerCancelAppointment"),
        QStringLiteral("ShopReceiveNewAppointment"),
        QStringLiteral("ShopReceiveNewRequestAppointment"),
        QStringLiteral("ShopReceiveRescheduleAppointment"),
        QStringLiteral("ShopReceiveCancelAppointment"),
        QStringLiteral("ProviderReceiveNewAppointment"),
        QStringLiteral("ProviderReceiveRescheduleAppointment"),
        QStringLiteral("ProviderReceiveCancelAppointment"),
    };
    return channels;
}
