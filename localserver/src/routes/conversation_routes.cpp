/*
 * Serves the shop's message inbox from the store's "conversations" collection: the day's counts,
 * one thread in pages, the searchable list, sending a reply and marking as read. Registration
 * seeds an empty collection first, so the handlers have data from the first request. Each
 * conversation is one JSON object that holds its messages oldest first, and its last-message
 * members are derived from that array after each change to it. Handlers that write change a copy
 * of the object and put it back at its index. Days are counted in the shop's time zone, while the
 * stored times are UTC text and epoch seconds.
 */
#include "routes/conversation_routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <algorithm>

#include "local_router.h"
#include "local_store.h"
#include "routes/scheduling_support.h"

namespace {

const QString kInbox = QStringLiteral("/bff/api/v3/mobile/conversations");
const QString kCollection = QStringLiteral("conversations");
// The messaging service lives under the platform at this prefix.
const QString kMessages = QStringLiteral("/ai/api/v3/ai");

// A member that is missing or not a string reads as empty text, which the filters below rely on.
QString text(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString();
}

// Builds one stored message, copying channel, mode and identity from the conversation, which must
// hold them already. Only the sender "CUSTOMER" writes to the shop; any other sender, be it "AI"
// or the shop's phone number, writes to the customer. The "timestamp" and "createdAt" members give
// the same moment, once in seconds and once as text.
QJsonObject message(const QJsonObject& conversation, qint64 id, const QString& sender,
                    const QString& body, const QDateTime& at) {
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("conversationId"), conversation.value(QStringLiteral("conversationId"))},
        {QStringLiteral("messageType"), QStringLiteral("TEXT")},
        {QStringLiteral("message"), body},
        {QStringLiteral("sender"), sender},
        {QStringLiteral("receiver"), sender == QStringLiteral("CUSTOMER")
                                         ? QStringLiteral("SHOP")
                                         : QStringLiteral("CUSTOMER")},
        {QStringLiteral("channel"), conversation.value(QStringLiteral("channel"))},
        {QStringLiteral("mode"), conversation.value(QStringLiteral("mode"))},
        {QStringLiteral("agent"),
         sender == QStringLiteral("AI") ? QStringLiteral("AI") : QString()},
        {QStringLiteral("identityType"), conversation.value(QStringLiteral("identityType"))},
        {QStringLiteral("identityId"), conversation.value(QStringLiteral("customerId"))},
        {QStringLiteral("identityName"), conversation.value(QStringLiteral("customerName"))},
        {QStringLiteral("timestamp"), at.toSecsSinceEpoch()},
        {QStringLiteral("createdAt"), scheduling::utcText(at)}};
}

// Sets the last-message members of a conversation from its messages.
QJsonObject withLastMessage(QJsonObject conversation) {
    // Takes the first and last array elements without sorting, so messages must be kept oldest
    // first. A conversation without messages comes back unchanged.
    const QJsonArray messages = conversation.value(QStringLiteral("messages")).toArray();
    if (messages.isEmpty()) {
        return conversation;
    }
    const QJsonObject first = messages.first().toObject();
    const QJsonObject last = messages.last().toObject();
    conversation.insert(QStringLiteral("startedAt"), first.value(QStringLiteral("createdAt")));
    conversation.insert(QStringLiteral("lastMessageAt"), last.value(QStringLiteral("createdAt")));
    conversation.insert(QStringLiteral("lastMessage"), last.value(QStringLiteral("message")));
    conversation.insert(QStringLiteral("timestamp"), last.value(QStringLiteral("timestamp")));
    return conversation;
}

// The seed's conversations, placed relative to today in the shop's zone.
void seedConversations(LocalStore& store) {
    QJsonArray& all = store.collection(kCollection);
    // Conversations already in the store are left alone, so replies and read marks in them are not
    // overwritten by the seed.
    if (!all.isEmpty()) {
        return;
    }
    const QTimeZone zone = store.shopZone();
    // The day is taken in the shop's zone because the UTC date can differ: at 02:00 UTC, a shop
    // five hours behind is still on the day before.
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(zone).date();
    // The shop's own answers carry the shop's phone as their sender.
    const QString shopPhone = store.shop().value(QStringLiteral("phone")).toString();
    for (const QJsonValue& v : scheduling::seedArray(kCollection)) {
        QJsonObject c = v.toObject();
        // Using take removes the offset, so this seed-only member does not end up in the stored
        // conversation. An offset of -1 places the conversation on yesterday.
        const QDateTime midnight(today.addDays(c.take(QStringLiteral("dayOffset")).toInt()),
                                 QTime(0, 0), zone);
        QJsonArray messages;
        for (const QJsonValue& m : c.value(QStringLiteral("messages")).toArray()) {
            const QJsonObject seed = m.toObject();
            // Each seed message gives its time as minutes after that midnight: minute 615 becomes
            // 10:15 on an ordinary day.
            messages.append(message(
                c, seed.value(QStringLiteral("id")).toInteger(),
                text(seed, "sender") == QStringLiteral("SHOP") ? shopPhone : text(seed, "sender"),
                text(seed, "message"),
                midnight.addSecs(seed.value(QStringLiteral("minute")).toInt() * 60)));
        }
        // Replaces the seed's short messages with the full ones built above.
        c.insert(QStringLiteral("messages"), messages);
        c.insert(QStringLiteral("newBookings"), QJsonArray());
        c.insert(QStringLiteral("updatedBookings"), QJsonArray());
        c.insert(QStringLiteral("cancelledBookings"), QJsonArray());
        // The bookings that came out of it, placed relative to today as well.
        QJsonArray bookings;
        for (const QJsonValue& b : c.take(QStringLiteral("outcomeBookings")).toArray()) {
            QJsonObject booking = b.toObject();
            const QDateTime at(today.addDays(booking.take(QStringLiteral("dayOffset")).toInt()),
                               QTime(0, 0), zone);
            // The booking's offset and minute are swapped for one UTC time. With offset 2 and
            // minute 840, the booking lies two days ahead at 14:00 shop time.
            booking.insert(QStringLiteral("datetime"),
                           scheduling::utcText(
                               at.addSecs(booking.take(QStringLiteral("minute")).toInt() * 60)));
            bookings.append(booking);
        }
        // The status is copied, not taken, because summary and the list's status filter read
        // "outcomeStatus" from the top level.
        QJsonObject outcome{{QStringLiteral("status"), c.value(QStringLiteral("outcomeStatus"))}};
        if (!bookings.isEmpty()) {
            outcome.insert(QStringLiteral("booking"), bookings);
        }
        c.insert(QStringLiteral("outcome"), outcome);
        // Sets the "timestamp" that ofDay sorts by and the "lastMessageAt" that lastDay reads.
        all.append(withLastMessage(c));
    }
}

// A conversation belongs to the day of its last message, in shop time. One begun yesterday moves
// to today's list as soon as a reply is added today.
QDate lastDay(const LocalStore& store, const QJsonObject& c) {
    const auto at = scheduling::instant(c.value(QStringLiteral("lastMessageAt")));
    return at ? at->toTimeZone(store.shopZone()).date() : QDate();
}

// The conversations of the day ("date" absent: every day), newest first.
QList<QJsonObject> ofDay(const LocalStore& store, const QString& date) {
    const QDate day = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    QList<QJsonObject> out;
    for (const QJsonValue& v : store.collection(kCollection)) {
        if (date.isEmpty() || lastDay(store, v.toObject()) == day) {
            out.append(v.toObject());
        }
    }
    // The sort is stable, so conversations with the same timestamp keep their order in the
    // collection and the list's pages do not shuffle between requests.
    std::stable_sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(QStringLiteral("timestamp")).toInteger() >
               b.value(QStringLiteral("timestamp")).toInteger();
    });
    return out;
}

QJsonObject summary(const QList<QJsonObject>& day, const QString& date) {
    // Each index here must match the same index in the key table below; a new count needs a change
    // to both arrays and to the loop's limit.
    int counts[10] = {};
    for (const QJsonObject& c : day) {
        const QString ai = text(c, "aiStatus");
        const QString outcome = text(c, "outcomeStatus");
        // A comparison adds 0 or 1. A VOICE conversation with AI_HANDLES and BOOKED raises
        // aiHandles, voice, total and booked by one each, and voice and chat together always equal
        // the total.
        counts[0] += ai == QStringLiteral("AI_HANDLES");
        counts[1] += ai == QStringLiteral("FORWARDING");
        counts[2] += ai == QStringLiteral("NEED_REVIEW");
        counts[3] += text(c, "channel") == QStringLiteral("VOICE");
        counts[4] += text(c, "channel") != QStringLiteral("VOICE");
        counts[5] += 1;
        counts[6] += outcome == QStringLiteral("BOOKED");
        counts[7] += outcome == QStringLiteral("CANCELLED");
        counts[8] += outcome == QStringLiteral("RESCHEDULE");
        counts[9] += outcome == QStringLiteral("REVIEW");
    }
    static const char* keys[] = {"aiHandles", "forwarding", "needReview", "voice",      "chat",
                                 "total",     "booked",     "cancelled",  "reschedule", "review"};
    QJsonObject out;
    for (int i = 0; i < 10; ++i) {
        out.insert(QLatin1String(keys[i]), counts[i]);
    }
    out.insert(QStringLiteral("date"), date.isEmpty() ? QJsonValue() : QJsonValue(date));
    return out;
}

// A conversation as the inbox lists it: without its messages.
QJsonObject listed(QJsonObject c) {
    // Works on its own copy, so the stored conversation keeps its messages.
    c.remove(QStringLiteral("messages"));
    return c;
}

}  // namespace

void registerConversationRoutes(LocalRouter& router, LocalStore& store) {
    // Has to run before requests are served, since no handler seeds the collection itself.
    seedConversations(store);

    router.on("GET", kInbox + QStringLiteral("/counts"), [&store](const LocalRequest& r) {
        const QString date = r.query.queryItemValue(QStringLiteral("date"));
        return scheduling::nestedEnvelope(summary(ofDay(store, date), date));
    });

    router.on("GET", kInbox + QStringLiteral("/thread"), [&store](const LocalRequest& r) {
        const QString id = r.query.queryItemValue(QStringLiteral("conversationId"));
        const QJsonArray& all = store.collection(kCollection);
        const qsizetype at = scheduling::indexOf(all, id, QStringLiteral("conversationId"));
        if (id.isEmpty() || at < 0) {
            return scheduling::refuse(404, QStringLiteral("Conversation not found"));
        }
        // A missing or unreadable size reads as 0 and becomes 1; a size of 500 becomes 100.
        const int size = std::clamp(r.query.queryItemValue(QStringLiteral("size")).toInt(), 1, 100);
        // The presence of the cursor is checked apart from its value: a missing one also reads as
        // 0, and comparing against 0 would filter out the whole thread on the first request.
        const bool hasCursor = r.query.hasQueryItem(QStringLiteral("cursor"));
        const qint64 cursor = r.query.queryItemValue(QStringLiteral("cursor")).toLongLong();
        // The newest `size` messages older than the cursor, oldest first.
        QJsonArray older;
        for (const QJsonValue& m :
             all.at(at).toObject().value(QStringLiteral("messages")).toArray()) {
            // The cursor is the timestamp of the oldest message the client holds.
            if (!hasCursor ||
                m.toObject().value(QStringLiteral("timestamp")).toInteger() < cursor) {
                older.append(m);
            }
        }
        QJsonArray page;
        // Takes the tail of the list. With 25 older messages and a size of 10 it copies indexes 15
        // to 24; with only 4, the start is held at 0 and all of them are sent.
        for (qsizetype i = std::max<qsizetype>(0, older.size() - size); i < older.size(); ++i) {
            page.append(older.at(i));
        }
        QJsonObject thread = all.at(at).toObject();
        // More messages remain when the page left some out. The size is at least 1, so the page
        // then has a first message, whose timestamp is the cursor for the next request; otherwise
        // the cursor is null.
        const bool hasMore = older.size() > page.size();
        thread.insert(QStringLiteral("messages"), page);
        thread.insert(QStringLiteral("hasMore"), hasMore);
        thread.insert(
            QStringLiteral("nextCursor"),
            hasMore ? page.first().toObject().value(QStringLiteral("timestamp")) : QJsonValue());
        return scheduling::nestedEnvelope(thread);
    });

    router.on("GET", kInbox, [&store](const LocalRequest& r) {
        const QString date = r.query.queryItemValue(QStringLiteral("date"));
        // The query parser leaves "+" as it is, so it is turned into a space here. A phone
        // number's leading "+" goes the same way and is trimmed off: "+1555" becomes "1555", which
        // the substring match still finds in the stored number.
        const QString search = r.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded)
                                   .replace(QLatin1Char('+'), QLatin1Char(' '))
                                   .trimmed();
        const QString status = r.query.queryItemValue(QStringLiteral("status"));
        const int page = std::max(1, r.query.queryItemValue(QStringLiteral("page")).toInt());
        // A missing limit becomes 1. The lower bound also keeps the page count below from dividing
        // by zero.
        const int limit =
            std::clamp(r.query.queryItemValue(QStringLiteral("limit")).toInt(), 1, 200);
        // The whole day is kept apart from the matches, because the summary counts it regardless
        // of search and status.
        const QList<QJsonObject> day = ofDay(store, date);
        QJsonArray matching;
        for (const QJsonObject& c : day) {
            const bool found = search.isEmpty() ||
                               text(c, "customerName").contains(search, Qt::CaseInsensitive) ||
                               text(c, "customerPhone").contains(search);
            // One status parameter serves both kinds, so "BOOKED" matches by outcome and
            // "FORWARDING" by AI status.
            const bool status_ok = status.isEmpty() || text(c, "aiStatus") == status ||
                                   text(c, "outcomeStatus") == status;
            if (found && status_ok) {
                matching.append(listed(c));
            }
        }
        QJsonArray rows;
        // Page 3 with a limit of 20 covers indexes 40 to 59, and a page past the end gives no
        // rows. The cast comes before the multiplication so that the product is not computed as a
        // plain int.
        for (qsizetype i = qsizetype(page - 1) * limit;
             i < matching.size() && i < qsizetype(page) * limit; ++i) {
            rows.append(matching.at(i));
        }
        // Rounds up: 41 matches at 20 per page give (41 + 19) / 20 = 3 pages. No matches give 0
        // pages, so hasNext is false.
        const int totalPages = static_cast<int>((matching.size() + limit - 1) / limit);
        const QJsonObject pagination{{QStringLiteral("page"), page},
                                     {QStringLiteral("pageSize"), limit},
                                     {QStringLiteral("limit"), limit},
                                     {QStringLiteral("total"), matching.size()},
                                     {QStringLiteral("totalItems"), matching.size()},
                                     {QStringLiteral("totalPages"), totalPages},
                                     {QStringLiteral("hasNext"), page < totalPages},
                                     {QStringLiteral("hasPrevious"), page > 1}};
        return scheduling::nestedEnvelope(QJsonObject{
            {QStringLiteral("summary"), summary(day, date)},
            {QStringLiteral("conversations"), rows},
            {QStringLiteral("pagination"), pagination},
            {QStringLiteral("date"), date.isEmpty() ? QJsonValue() : QJsonValue(date)}});
    });

    router.on(
        "POST", kMessages + QStringLiteral("/messages/send"), [&store](const LocalRequest& r) {
            const QJsonObject body = r.jsonObject();
            // Trimmed first, so a message of nothing but spaces is refused as empty.
            const QString reply = text(body, "message").trimmed();
            if (reply.isEmpty()) {
                return scheduling::refuse(400, QStringLiteral("The message is empty"));
            }
            QJsonArray& all = store.collection(kCollection);
            // The conversation is looked up by customer, not by conversation id, and its identity
            // type must agree with the request's as well.
            const qsizetype at =
                scheduling::indexOf(all, text(body, "identityId"), QStringLiteral("customerId"));
            if (at < 0 ||
                text(all.at(at).toObject(), "identityType") != text(body, "identityType")) {
                return scheduling::refuse(404, QStringLiteral("Conversation not found"));
            }
            QJsonObject c = all.at(at).toObject();
            QJsonArray messages = c.value(QStringLiteral("messages")).toArray();
            // Message ids are unique over all conversations, so every thread is searched for the
            // highest one: 57 gives 58, and no messages at all give 1.
            qint64 nextId = 1;
            for (const QJsonValue& conv : all) {
                for (const QJsonValue& m :
                     conv.toObject().value(QStringLiteral("messages")).toArray()) {
                    nextId =
                        std::max(nextId, m.toObject().value(QStringLiteral("id")).toInteger() + 1);
                }
            }
            // A reply is the newest message of its thread, also when the demo's seeded day
            // lies ahead of the clock (before the shop opens).
            QDateTime sentAt = QDateTime::currentDateTimeUtc();
            if (!messages.isEmpty()) {
                const QDateTime newest = QDateTime::fromSecsSinceEpoch(
                    messages.last().toObject().value(QStringLiteral("timestamp")).toInteger(),
                    QTimeZone::utc());
                // If the newest message is from 09:30 and the clock says 08:10, the reply is dated
                // 09:31; at 11:00 it is dated 11:00. This keeps the array oldest first, as
                // withLastMessage and the thread pages need.
                sentAt = std::max(sentAt, newest.addSecs(60));
            }
            const QJsonObject sent = message(
                c, nextId, store.shop().value(QStringLiteral("phone")).toString(), reply, sentAt);
            messages.append(sent);
            c.insert(QStringLiteral("messages"), messages);
            // Answering a conversation also marks it as read.
            c.insert(QStringLiteral("isRead"), true);
            // Stores the changed copy with its last-message members renewed, which moves the
            // conversation up in the list and may change its day.
            all.replace(at, withLastMessage(c));
            return LocalReply::envelope(sent);
        });

    router.on("PATCH", kMessages + QStringLiteral("/conversations/read"),
              [&store](const LocalRequest& r) {
                  const QString type =
                      r.query.queryItemValue(QStringLiteral("identityType"), QUrl::FullyDecoded);
                  // Phone-number ids arrive with their "+" percent-encoded.
                  const QString id =
                      r.query.queryItemValue(QStringLiteral("identityId"), QUrl::FullyDecoded);
                  if (id.isEmpty()) {
                      return scheduling::refuse(400, QStringLiteral("identityId is required"));
                  }
                  QJsonArray& all = store.collection(kCollection);
                  int marked = 0;
                  // Marks every conversation of this identity, not just the first. Without an
                  // identity type, the id alone decides.
                  for (qsizetype i = 0; i < all.size(); ++i) {
                      QJsonObject c = all.at(i).toObject();
                      if (text(c, "customerId") == id &&
                          (type.isEmpty() || text(c, "identityType") == type)) {
                          c.insert(QStringLiteral("isRead"), true);
                          all.replace(i, c);
                          // Conversations already read are counted too, so repeating the request
                          // succeeds; only an identity without any conversation gets the 404.
                          ++marked;
                      }
                  }
                  if (marked == 0) {
                      return scheduling::refuse(404, QStringLiteral("Conversation not found"));
                  }
                  return LocalReply::envelope(true);
              });
}
