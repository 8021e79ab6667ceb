/*
 * Checks reading conversation pages and messages from JSON, and the values derived from them for
 * display: name, initials, avatar colour and local time. Most cases build one ConversationDto
 * through conversation(); whole pages go through ConversationSummaryResDTO. Statuses are strict,
 * so unknown text throws instead of becoming none. The copy test also requires that writing a
 * conversation and reading it back gives an equal value with an equal hash.
 */
#include <gtest/gtest.h>

#include "activity_test_support.h"
#include "components/theme/theme.h"
#include "models/conversation/conversation_dto.h"

namespace {

ConversationDto conversation(const char* json) {
    return ConversationDto::fromJson(object(json));
}

TEST(ConversationStatus, UnknownTextFailsWithTheSupportedValues) {
    // The bad status sits in one conversation of a page, which shows that the error passes out
    // through the page reader and is not swallowed for that entry.
    const char* page = R"({"conversations": [{"conversationId": "c1", "outcomeStatus": "LOST"}]})";
    try {
        ConversationSummaryResDTO::fromJson(object(page));
        FAIL() << "an unknown status must fail the page";
    } catch (const UnsupportedValueError& e) {
        // The try block is used because the message itself is checked; it lists the accepted
        // values in a fixed order, so adding a status changes this text.
        EXPECT_STREQ(e.what(),
                     "`LOST` is not one of the supported values: AI_HANDLES, FORWARDING, "
                     "NEED_REVIEW, BOOKED, CANCELLED, RESCHEDULE, REVIEW");
    }
    // Matching is case-sensitive, and a number raises the same error as unknown text; only null
    // reads as no status.
    EXPECT_THROW(conversation(R"({"aiStatus": "ai_handles"})"), UnsupportedValueError);
    EXPECT_THROW(conversation(R"({"outcome": {"status": 3}})"), UnsupportedValueError);
    EXPECT_EQ(conversation(R"({"aiStatus": null})").aiStatus, std::nullopt);
    EXPECT_EQ(conversation(R"({"aiStatus": "NEED_REVIEW"})").aiStatus,
              ConversationStatus::NEED_REVIEW);
    EXPECT_EQ(conversationStatusLabel(ConversationStatus::AI_HANDLES),
              QStringLiteral("AI handles"));
}

TEST(ConversationDto, NameAndInitials) {
    struct Case {
        const char* json;
        const char* name;
        const char* initials;
    };
    // The name falls back to the customer id only when customerName is missing; an empty name
    // stays empty. Initials take the first letters of the first and last words, so "anna maria
    // lee" gives "AL", while a single word gives its first two characters. Outer blanks are
    // ignored for the initials but kept in the name.
    const Case cases[] = {
        {R"({})", "", ""},
        {R"({"customerName": "anna maria lee"})", "anna maria lee", "AL"},
        {R"({"customerName": "  bob  "})", "  bob  ", "BO"},
        {R"({"customerName": "b"})", "b", "B"},
        {R"({"customerId": "+15551234"})", "+15551234", "+1"},
        {R"({"customerName": "", "customerId": "x"})", "", ""},
    };
    for (const Case& c : cases) {
        const ConversationDto d = conversation(c.json);
        EXPECT_EQ(d.name(), QString::fromUtf8(c.name)) << c.json;
        EXPECT_EQ(d.initials(), QString::fromUtf8(c.initials)) << c.json;
    }
}

TEST(ConversationDto, AvatarColourFollowsTheFirstPresentStatus) {
    EXPECT_EQ(conversation(R"({"outcome": {"status": "CANCELLED"}})").avatarColor(),
              theme::colour("conversationRed"));
    // With both present, aiStatus decides and outcomeStatus is ignored, so the colour is the one
    // for BOOKED. With no status in any of the places the colour is grey.
    EXPECT_EQ(conversation(R"({"aiStatus": "BOOKED", "outcomeStatus": "REVIEW"})").avatarColor(),
              theme::colour("conversationGreen"));
    EXPECT_EQ(conversation(R"({"outcomeStatus": "RESCHEDULE"})").avatarColor(),
              theme::colour("conversationOrange"));
    EXPECT_EQ(conversation(R"({})").avatarColor(), theme::colour("conversationGrey"));
}

TEST(ConversationDto, ReadsPageCutsFractionsAndCopies) {
    const ConversationSummaryResDTO page = ConversationSummaryResDTO::fromJson(object(R"({
        "summary": {"total": 7.8, "booked": 2, "date": "2025-03-03T00:00:00Z"},
        "conversations": [{"customerName": "Ann", "timestamp": 1700000000.9, "isRead": false,
                           "newBookings": ["b1"], "startedAt": "2025-03-03T10:00:00Z",
                           "outcome": {"status": "BOOKED", "booking": [{"id": "b1", "services": ["Gel"],
                                       "datetime": "2025-03-04T10:00:00Z", "tech": "Anna"}]},
                           "messages": [{"id": 3, "message": "hi", "channel": "SMS"}]}],
        "pagination": {"page": 1, "hasNext": true}})"));
    // Fractions are cut, not rounded: 7.8 becomes 7, and the timestamp 1700000000.9 loses its .9.
    EXPECT_EQ(page.summary->total, 7);
    const ConversationDto& c = page.conversations->at(0);
    EXPECT_EQ(c.timestamp, 1700000000);
    EXPECT_EQ(c.outcome->booking->at(0).tech, QStringLiteral("Anna"));
    EXPECT_EQ(page.pagination->hasNext, true);

    EXPECT_EQ(c.copyWith(), c);
    // Only the named fields change. The next copy is made from this one and names just isRead, so
    // lastMessage must still be "sent".
    const ConversationDto read =
        c.copyWith({.isRead = true, .lastMessage = QStringLiteral("sent")});
    EXPECT_EQ(read.isRead, true);
    EXPECT_EQ(read.lastMessage, QStringLiteral("sent"));
    EXPECT_EQ(read.copyWith({.isRead = false}).lastMessage, QStringLiteral("sent"));
    EXPECT_EQ(ConversationDto::fromJson(c.toJson()), c);
    // Equal conversations must hash alike, or lookups in hashed containers would miss a
    // conversation that was read again.
    EXPECT_EQ(qHash(ConversationDto::fromJson(c.toJson())), qHash(c));

    EXPECT_THROW(conversation(R"({"startedAt": "yesterday"})"), JsonTypeError);
    EXPECT_THROW(conversation(R"({"newBookings": [1]})"), JsonTypeError);
    EXPECT_THROW(conversation(R"({"isRead": "yes"})"), JsonTypeError);
}

TEST(MessageDto, LocalTimeAndNotificationChannels) {
    const MessageDto none = MessageDto::fromJson(QJsonObject());
    // A message without a timestamp gets the start of 1970 shown in local time, not an invalid
    // date.
    EXPECT_EQ(none.time(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime());
    EXPECT_EQ(none.time().timeSpec(), Qt::LocalTime);
    const MessageDto m = MessageDto::fromJson(
        object(R"({"timestamp": 60.5, "channel": "ShopReceiveCancelAppointment"})"));
    // The timestamp counts seconds and loses its fraction: 60.5 becomes exactly one minute past
    // midnight UTC.
    EXPECT_EQ(m.time().toUTC(), QDateTime(QDate(1970, 1, 1), QTime(0, 1), Qt::UTC));
    EXPECT_TRUE(MessageDto::channelWhiteList().contains(*m.channel));
    EXPECT_FALSE(MessageDto::channelWhiteList().contains(QStringLiteral("WhatsApp")));
    // The size is fixed on purpose in this check, so adding or removing a channel needs this
    // number changed too.
    EXPECT_EQ(MessageDto::channelWhiteList().size(), 13);
}

}  // namespace
