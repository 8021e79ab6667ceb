#pragma once

// The audit-trail, notification, conversation and point-of-sale readers with the values
// derived from them (sentences, change lines, initials, totals), for the record-reader
// fuzz target and its corpus replay. A reader may reject the input with JsonTypeError,
// and a conversation reader with UnsupportedValueError for an unknown status; anything
// else is a fault.

#include <QJsonArray>
#include <QJsonObject>

#include "models/activity/activity_dto.h"
#include "models/base/json_reader.h"
#include "models/conversation/conversation_dto.h"
#include "models/notification/notification_dto.h"
#include "models/pos/pos_record_dto.h"

namespace record_fuzz3 {

template <typename Read>
void attempt(Read&& read) {
    try {
        read();
    } catch (const JsonTypeError&) {
        // A rejected input: the reader's documented failure.
    } catch (const UnsupportedValueError&) {
        // An unknown conversation status: the strict reader's documented failure.
    }
}

inline void exerciseActivity(const ActivityDto& e) {
    (void)e.fromSource();
    (void)e.actorDisplayName();
    (void)e.bookingId();
    (void)e.note();
    (void)e.appointmentTime();
    (void)e.describeActivity();
    (void)e.computedDiffs();
    (void)ActivityDto::fromJson(e.toJson()).describeActivity();
}

// Every action over the same before and after states, so that each rule meets the input.
inline void readActivity(const QJsonObject& o) {
    const ActivityDto read = ActivityDto::fromJson(o);
    exerciseActivity(read);
    for (int i = 0; i < kActivityTypeCount; ++i) {
        ActivityDto e = read;
        e.action = static_cast<ActivityType>(i);
        exerciseActivity(e);
    }
}

inline void readObject(const QJsonObject& o) {
    attempt([&] { readActivity(o); });
    attempt([&] {
        const AuditTrailResponseDto page = AuditTrailResponseDto::fromJson(o);
        for (const ActivityDto& e : page.events.value_or(QList<ActivityDto>())) {
            exerciseActivity(e);
        }
        (void)page.toJson();
    });
    attempt([&] {
        const ResNotificationDto page = ResNotificationDto::fromJson(o);
        for (const NotificationDto& n : page.messages.value_or(QList<NotificationDto>())) {
            (void)n.notificationTime();
            (void)n.copyWith(true).toJson();
        }
        (void)page.toJson();
    });
    attempt([&] { (void)NotificationDto::fromJson(o).notificationTime(); });
    attempt([&] {
        const ConversationSummaryResDTO page = ConversationSummaryResDTO::fromJson(o);
        for (const ConversationDto& c : page.conversations.value_or(QList<ConversationDto>())) {
            (void)c.initials();
            (void)c.avatarColor();
            (void)qHash(c);
            (void)(ConversationDto::fromJson(c.toJson()) == c);
        }
        (void)page.toJson();
    });
    attempt([&] {
        const ConversationDto c = ConversationDto::fromJson(o);
        (void)c.initials();
        (void)c.avatarColor();
        (void)c.copyWith({.isRead = true}).toJson();
        for (const MessageDto& m : c.messages.value_or(QList<MessageDto>())) {
            (void)m.time();
        }
    });
    attempt([&] { (void)MessageDto::fromJson(o).time(); });
    attempt([&] {
        const PayrollReportDto report = PayrollReportDto::fromJson(o);
        (void)posAmountText(report.grandTotal());
        for (const PosRecordDto& r : report.records()) {
            (void)r.nickName();
        }
        (void)report.toJson();
    });
    attempt([&] { (void)PosRecordDto::fromJson(o).toJson(); });
}

}  // namespace record_fuzz3
