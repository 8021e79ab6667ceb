#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "constants/data_constants.h"
#include "core/events/chat_events.h"
#include "core/events/event_bus.h"
#include "core/storage/preference_keys.h"
#include "routes/app_navigator.h"
#include "screens/appointment_list/widgets/confirm_appointment_dialog.h"
#include "screens/chat_ai/chat_cubit.h"
#include "screens/chat_ai/chat_item.h"
#include "screens/chat_ai/conversation_cubit.h"
#include "support/coro_wait.h"
#include "support/model_tester.h"
#include "support/qml_finder.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"
#include "utils/date_time_utils.h"
#include "utils/url_opener.h"

namespace {

// The sender is optional because a message without one is a case of its own below. The timestamp
// is in seconds, not milliseconds.
MessageDto msg(std::optional<QString> sender, qint64 timestamp,
               QString text = QStringLiteral("x")) {
    MessageDto m;
    m.sender = std::move(sender);
    m.timestamp = timestamp;
    m.message = std::move(text);
    return m;
}

// Every time shown is the shop's; one beside an AM/PM mark has the 12-hour hour.
TEST(ShownTimes, InTheShopsZoneWithTheTwelveHourHourBesideAMark) {
    // Chicago is five hours behind UTC in June, so 20:02Z reads 15:02 in the first row.
    shopTimezoneName = QStringLiteral("America/Chicago");
    struct Case {
        const char* utc;
        const char* chatDateLine;
        const char* chatTime;
        const char* reschedule;
    };
    // Afternoon, the hour after midnight and noon are where the two clocks are easily mixed up:
    // 05:15Z is 00:15 in the shop, which has to read 12:15 beside AM, and 17:00Z has to read 12:00
    // PM rather than 00:00.
    const Case cases[] = {
        {"2030-06-05T20:02:00Z", "Wed, Jun 05, 2030, 03:02 PM", "15:02",
         "Wed 05 Jun 2030, 03:02 PM"},
        {"2030-06-06T05:15:00Z", "Thu, Jun 06, 2030, 12:15 AM", "00:15",
         "Thu 06 Jun 2030, 12:15 AM"},
        {"2030-06-05T17:00:00Z", "Wed, Jun 05, 2030, 12:00 PM", "12:00",
         "Wed 05 Jun 2030, 12:00 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc);
        const QDateTime at = QDateTime::fromString(QString::fromLatin1(c.utc), Qt::ISODate);
        const MessageDto m = msg(QStringLiteral("AI"), at.toSecsSinceEpoch());
        EXPECT_EQ(ChatItem::dateLine(m), QString::fromLatin1(c.chatDateLine));
        EXPECT_EQ(ChatItem::timeText(m), QString::fromLatin1(c.chatTime));
        RescheduleProposal proposal;
        proposal.currentStart = DateTimeUtils::convertToShopTz(at);
        proposal.newStart = proposal.currentStart;
        // Only the end of the text is compared, so the wording ahead of the time is left open.
        EXPECT_TRUE(ConfirmAppointmentDialog::fromText(proposal).endsWith(
            QString::fromLatin1(c.reschedule)));
        // The inbox's time of a conversation answered minutes ago.
        AppClock::setSource([at] { return at.addSecs(300); });
        ConversationDto conversation;
        conversation.lastMessageAt = at;
        EXPECT_EQ(ConversationListModel::timeText(conversation), QString::fromLatin1(c.chatTime));
        // Without lastMessageAt the time has to come from the seconds in timestamp, and both
        // sources must give the same text.
        conversation.lastMessageAt.reset();
        conversation.timestamp = at.toSecsSinceEpoch();
        EXPECT_EQ(ConversationListModel::timeText(conversation), QString::fromLatin1(c.chatTime));
    }
    AppClock::setSource({});
    shopTimezoneName.clear();
}

class ChatThreadTest : public SettingsPageFixture {
protected:
    // The stand-in's conversation with this id, as the inbox reads it.
    ConversationDto conversation(const QString& id) const {
        for (const QJsonValue& v : m_server->store().collection(QStringLiteral("conversations"))) {
            if (v.toObject().value(QStringLiteral("conversationId")).toString() == id) {
                return ConversationDto::fromJson(v.toObject());
            }
        }
        // An unknown id gives an empty conversation instead of a failure, so a mistyped id shows
        // only in later expectations.
        return ConversationDto{};
    }
    // Gives the conversation n messages a minute apart, the customer and the AI in turn.
    void setMessages(const QString& id, int n) {
        QJsonArray& all = m_server->store().collection(QStringLiteral("conversations"));
        for (qsizetype i = 0; i < all.size(); ++i) {
            // toObject() gives a copy, so the edited conversation has to be put back with
            // replace(); without that the store would keep the old messages.
            QJsonObject c = all.at(i).toObject();
            if (c.value(QStringLiteral("conversationId")).toString() != id) {
                continue;
            }
            QJsonArray messages;
            // Messages are stored oldest first and named by position: m0 is at 1760000000 and m24
            // at 1760001440. Even positions come from the customer, odd ones from the AI.
            for (int k = 0; k < n; ++k) {
                messages.append(QJsonObject{{"id", 5000 + k},
                                            {"sender", k % 2 == 0 ? c.value("customerId").toString()
                                                                  : QStringLiteral("AI")},
                                            {"message", QStringLiteral("m%1").arg(k)},
                                            {"channel", "SMS"},
                                            {"timestamp", 1'760'000'000 + 60 * k}});
            }
            c.insert(QStringLiteral("messages"), messages);
            all.replace(i, c);
        }
    }
    // Counts all thread requests recorded so far, so a case that loads several threads has to
    // subtract an earlier count.
    int threadRequests() const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.path.endsWith(QStringLiteral("/thread")) ? 1 : 0;
        }
        return n;
    }
    // Keeps the order of the state, so comparing the result checks order as well as content. A
    // message without text still takes its place as an empty string.
    static QStringList texts(const ChatCubit& c) {
        QStringList out;
        for (const MessageDto& m : c.state().messages) {
            out << m.message.value_or(QString());
        }
        return out;
    }
};

}  // namespace

TEST(ChatItemRules, TextSenderAndFlags) {
    const QString blanks19(19, QLatin1Char(' '));
    // The break and its 19 blanks vanish together, which joins "Hi" and "there"; the outer blank
    // and the closing break are trimmed.
    EXPECT_EQ(ChatItem::cleanText(" Hi\n" + blanks19 + "there \n"), "Hithere");
    // Only exactly 19 blanks after the break go; 18 stay as they are.
    EXPECT_EQ(ChatItem::cleanText("a\n" + QString(18, ' ') + "b"), "a\n" + QString(18, ' ') + "b");
    // Of 20 blanks, 19 go with the break and the one left over stands between the letters.
    EXPECT_EQ(ChatItem::cleanText("a\n" + QString(20, ' ') + "b"), "a b");

    const QString id = QStringLiteral("+15125552000");
    struct Row {
        std::optional<QString> sender;
        bool incoming;
    };
    // The customer's id still counts when it is wrapped in a channel prefix and suffix. A missing
    // sender is outgoing, like the AI or another number.
    for (const Row& r : {Row{id, true}, Row{"whatsapp:" + id + "@c.us", true}, Row{"AI", false},
                         Row{std::nullopt, false}, Row{"5125550142", false}}) {
        EXPECT_EQ(ChatItem::isIncoming(msg(r.sender, 0), id), r.incoming)
            << r.sender.value_or("none").toStdString();
    }

    // A run newest first: two customer messages on one day below an AI message of the
    // day before.
    const qint64 day = QDateTime(QDate(2026, 3, 9), QTime(12, 0)).toSecsSinceEpoch();
    const QList<MessageDto> run{msg(id, day + 86400 + 60), msg(id, day + 86400), msg("AI", day)};
    const MessageDto* none = nullptr;
    // The pointer is the next older message, the one shown above; null stands for nothing above.
    EXPECT_FALSE(ChatItem::isNewSender(run[0], &run[1]));
    EXPECT_TRUE(ChatItem::isNewSender(run[1], &run[2]));
    EXPECT_TRUE(ChatItem::isNewSender(run[2], none));
    // A message without a sender starts no new sender, even with nothing above it.
    EXPECT_FALSE(ChatItem::isNewSender(msg(std::nullopt, day), none));
    EXPECT_TRUE(ChatItem::isSameDayAsAbove(run[0], &run[1]));
    EXPECT_FALSE(ChatItem::isSameDayAsAbove(run[1], &run[2]));
    EXPECT_FALSE(ChatItem::isSameDayAsAbove(run[2], none));

    MessageDto channel = msg(id, day);
    channel.channel = QStringLiteral("SHOP_ADMIN");
    EXPECT_EQ(ChatItem::channelText(channel), "(SHOP_ADMIN)");
    // first() on an empty list is undefined, so the case stops here if the list has no entries.
    ASSERT_FALSE(MessageDto::channelWhiteList().isEmpty());
    channel.channel = MessageDto::channelWhiteList().first();
    EXPECT_EQ(ChatItem::channelText(channel), "(Notifications)");
    channel.channel = QString();
    EXPECT_EQ(ChatItem::channelText(channel), "");
}

TEST_F(ChatThreadTest, PagesByTheOldestTimestampNewestFirst) {
    struct Row {
        int messages;
        bool finishedAfterFirst;
        int requests;
    };
    // A page holds 25. With 24 the first page comes up short, which proves the end in one request;
    // with 25 it is full, so only a second request can tell that nothing older exists; with 28 the
    // second request brings the last three.
    for (const Row& r : {Row{24, true, 1}, Row{25, false, 2}, Row{28, false, 2}}) {
        setMessages("conv-6", r.messages);
        const int before = threadRequests();
        ChatCubit chat(ChatScreenArg{conversation("conv-6")});
        const ModelTester checked(chat.messages());
        // An empty thread that is not loading could also be one that has not loaded yet, so the
        // wait asks for messages too.
        ASSERT_TRUE(
            waitUntil([&] { return !chat.isLoading() && !chat.state().messages.isEmpty(); }));
        EXPECT_EQ(chat.state().messages.size(), std::min(r.messages, 25));
        EXPECT_EQ(chat.isFinished(), r.finishedAfterFirst) << r.messages;
        // Newest first; the cursor is the timestamp of the oldest loaded message.
        EXPECT_EQ(chat.state().messages.first().message, QStringLiteral("m%1").arg(r.messages - 1));
        EXPECT_EQ(chat.cursor(), chat.state().messages.last().timestamp);
        if (!r.finishedAfterFirst) {
            runTask(chat.getMessages());
            EXPECT_TRUE(chat.isFinished());
            // With 28 messages the first page is m27 down to m3, so the cursor is 1760000000 + 60
            // * 3 = 1760000180. With 25 it is the time of m0.
            EXPECT_EQ(m_server->requests().last().query.queryItemValue("cursor"),
                      QString::number(1'760'000'000 + 60 * (r.messages - 25)));
        }
        // The full run down to m0 is compared, so a message lost or doubled where the two pages
        // meet would show.
        QStringList expected;
        for (int k = r.messages - 1; k >= 0; --k) {
            expected << QStringLiteral("m%1").arg(k);
        }
        EXPECT_EQ(texts(chat), expected) << r.messages;
        EXPECT_EQ(chat.messages()->rowCount(), r.messages);
        EXPECT_EQ(threadRequests() - before, r.requests);
    }
}

TEST_F(ChatThreadTest, RefreshGuardAndAFailedLoad) {
    // Building the cubit already starts the first load, so the refresh asked for next finds it
    // running.
    ChatCubit chat(ChatScreenArg{conversation("conv-1")});
    const ModelTester checked(chat.messages());
    // A second refresh while the first runs asks nothing.
    QCoro::Task<> again = chat.getMessages(true);
    Q_UNUSED(again);
    ASSERT_TRUE(waitUntil([&] { return !chat.isLoading(); }));
    EXPECT_EQ(threadRequests(), 1);
    const int shown = chat.messages()->rowCount();
    ASSERT_GT(shown, 0);
    // A pull has to go beyond 150 to refresh: 150 is refused and 151 is taken. The count of two
    // requests further down confirms that the refused pull sent nothing.
    EXPECT_FALSE(chat.onPulled(150));
    FailureRule broken;
    broken.pathPrefix = QStringLiteral("/bff/api/v3/mobile/conversations/thread");
    broken.status = 500;
    m_server->failures().add(broken);
    EXPECT_TRUE(chat.onPulled(151));
    // The request count ties the wait to this load and not to the one that ended before it.
    ASSERT_TRUE(waitUntil([&] { return threadRequests() == 2 && !chat.isLoading(); }));
    // A failed load stops the older pages and a later pull can refresh again.
    EXPECT_TRUE(chat.isFinished());
    EXPECT_TRUE(chat.onPulled(200));
    ASSERT_TRUE(waitUntil([&] { return threadRequests() == 3 && !chat.isLoading(); }));
    // Neither the failure nor the refresh after it may lose or double a row.
    EXPECT_EQ(chat.messages()->rowCount(), shown);
}

TEST_F(ChatThreadTest, SendsTrimmedPostsOnlyAcceptedAndRetriesAFailure) {
    // The shop's phone becomes the sender of an answer written here, which is checked below.
    DataConstants::shopData.phone = QStringLiteral("5125550142");
    ChatCubit chat(ChatScreenArg{conversation("conv-1")});
    const ModelTester checked(chat.messages());
    ASSERT_TRUE(waitUntil([&] { return !chat.isLoading(); }));
    // The list is declared before the subscription whose callback writes to it, so it is destroyed
    // after it.
    QList<ConversationDto> events;
    auto sub = EventBusManager::eventBus().on<SendMessage>(
        &chat, [&events](const SendMessage& e) { events << e.conversation; });

    // An answer of blanks alone adds nothing: the seeded message stays the newest.
    chat.setText(QStringLiteral("   "));
    chat.onAddNewMessage();
    EXPECT_EQ(texts(chat).first(), "Done: Gel Manicure with Mia tomorrow at 10:00.");

    FailureRule broken;
    broken.method = "POST";
    broken.pathPrefix = QStringLiteral("/ai/api/v3/ai/messages/send");
    broken.status = 500;
    m_server->failures().add(broken);
    // The answer appears at once, trimmed, and the field is emptied without waiting for the
    // server; the failure is marked on the row afterwards.
    chat.setText(QStringLiteral("  See you soon "));
    chat.onAddNewMessage();
    EXPECT_EQ(chat.text(), "");
    EXPECT_EQ(texts(chat).first(), "See you soon");
    EXPECT_EQ(chat.state().messages.first().sender, "5125550142");
    EXPECT_EQ(chat.state().messages.first().channel, "SHOP_ADMIN");
    // A plain QModelIndex is not moved along when rows are inserted, so this one is good only
    // while the answer stays at row 0.
    const QModelIndex row = chat.messages()->index(0);
    EXPECT_FALSE(row.data(ChatMessageModel::IncomingRole).toBool());
    ASSERT_TRUE(waitUntil([&] { return row.data(ChatMessageModel::FailedRole).toBool(); }));
    // The extra turn of the event loop gives a wrongly posted event time to arrive before its
    // absence is checked.
    spinFor(20);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_NE(m_sink, nullptr);

    // The retry reuses the failed row: its mark clears and the inbox hears of the answer once, now
    // that it was accepted.
    chat.retry(0);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));
    EXPECT_FALSE(chat.messages()->index(0).data(ChatMessageModel::FailedRole).toBool());
    EXPECT_EQ(events.first().lastMessage, "See you soon");
    EXPECT_EQ(events.first().conversationId, "conv-1");
    EXPECT_EQ(events.first().isRead, true);
    const QJsonObject body =
        QJsonDocument::fromJson(requestsTo("POST", "/ai/api/v3/ai/messages/send").last().body)
            .object();
    // The answer goes out by SMS although its message in the state is marked SHOP_ADMIN. Whole
    // objects are compared, so an added or missing field fails too.
    EXPECT_EQ(body, (QJsonObject{{"identityType", "PHONE"},
                                 {"identityId", "+15125552000"},
                                 {"identityName", "Sophia Johnson"},
                                 {"channel", "SMS"},
                                 {"message", "See you soon"}}));
    // One post is the failed try and one the retry; the blank answer sent none.
    EXPECT_EQ(requestsTo("POST", "/ai/api/v3/ai/messages/send").size(), 2);
}

TEST_F(ChatThreadTest, ReadOnlyMasksTheNumberTakesNoTextAndDoesNotCall) {
    QList<QUrl> opened;
    UrlOpener::setOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    {
        ChatCubit chat(ChatScreenArg{conversation("conv-1")});
        const ModelTester checked(chat.messages());
        EXPECT_EQ(chat.phoneText(), "(512) 555-2000");
        EXPECT_TRUE(chat.call());
        ConversationDto odd = conversation("conv-1");
        // In a tel url a semicolon begins a parameter, so a number holding one is refused and no
        // url is opened for it.
        odd.customerId = QStringLiteral("+1512555;2000");
        ChatCubit other(ChatScreenArg{odd});
        EXPECT_FALSE(other.call());
    }
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("tel:+15125552000")}));
    // Set before the next cubit is built, so that one is read-only from its start.
    prefs()->setBool(PrefKeys::isReadOnly, true);
    ChatCubit chat(ChatScreenArg{conversation("conv-1")});
    const ModelTester checked(chat.messages());
    EXPECT_TRUE(chat.readOnly());
    EXPECT_NE(chat.phoneText(), "(512) 555-2000");
    EXPECT_TRUE(chat.phoneText().endsWith("2000"));
    // Read-only drops the text at the setter, so nothing is left that could be sent.
    chat.setText(QStringLiteral("Hi"));
    EXPECT_EQ(chat.text(), "");
    EXPECT_FALSE(chat.canSend());
    EXPECT_FALSE(chat.call());
    EXPECT_EQ(opened.size(), 1);
    // The opener holds a reference to the local list, so it must not outlive this case.
    UrlOpener::setOpener(nullptr);
}

// From the inbox's tile to the thread and back: the answer reaches the tile's holder.
TEST_F(ChatThreadTest, AnAnswerFromTheThreadReachesTheInbox) {
    AppNavigator navigator;
    setNavigatorKey(&navigator);
    QVariant pushed;
    // The test stands in for the router: opening a conversation only announces a page, so its
    // argument is kept here and the page is opened by hand further down.
    QObject::connect(&navigator, &AppNavigator::pushed, [&pushed](RoutePage* page) {
        if (page->name() == QStringLiteral("/chatScreen")) {
            pushed = page->argument();
        }
    });
    // The inbox shows the device's day: the day the stand-in placed its seed on.
    const QDate shopToday =
        QDateTime::currentDateTimeUtc().toTimeZone(m_server->store().shopZone()).date();
    AppClock::setSource([shopToday] { return QDateTime(shopToday, QTime(12, 0)); });
    load(QSize(390, 844));
    QQuickItem* tab =
        placeFile(QUrl(QStringLiteral("qrc:/qt/qml/Plumeo/screens/chat_ai/Conversations.qml")));
    ASSERT_NE(tab, nullptr);
    auto* inbox = tab->findChild<ConversationCubit*>();
    ASSERT_TRUE(waitUntil([&] { return !inbox->state().initial && inbox->state().count() > 0; }));
    // The row is looked up by id, so the case does not depend on the inbox's order. A miss gives
    // -1, which the check below catches before it is used as an index.
    const int row = [&] {
        for (int i = 0; i < inbox->state().count(); ++i) {
            if (inbox->state().conversations[i].conversationId == QStringLiteral("conv-1")) {
                return i;
            }
        }
        return -1;
    }();
    ASSERT_GE(row, 0);
    inbox->openConversation(row);
    ASSERT_TRUE(pushed.isValid());
    ASSERT_EQ(pushed.metaType(), QMetaType::fromType<ChatScreenArg>());

    QQuickItem* page = open(QStringLiteral("/chatScreen"), pushed);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return visibleItem("chatMessage0") != nullptr; }));
    EXPECT_EQ(item("chatCustomerName")->property("text").toString(), "Sophia Johnson");
    QQuickItem* field = visibleItem("chatAnswer");
    ASSERT_NE(field, nullptr);
    // Typed keys go to the focused item, so the field needs the focus first.
    field->forceActiveFocus();
    typeText(QStringLiteral("Hi"));
    capture("chat_thread_phone");
    ASSERT_TRUE(click("chatSend"));
    ASSERT_TRUE(waitUntil([&] {
        return holder<ChatCubit>()->state().messages.first().message == QStringLiteral("Hi");
    }));
    EXPECT_EQ(field->property("text").toString(), "");
    // The inbox was built before the thread page opened and is not reloaded here, so the new text
    // must reach it through the running application. The same row is read, so the tile is expected
    // to keep its place.
    ASSERT_TRUE(waitUntil(
        [&] { return inbox->state().conversations[row].lastMessage == QStringLiteral("Hi"); }));
    capture("chat_thread_sent_phone");
    closePage();
    // The navigator is a local, so the key must let go of it before it is destroyed.
    setNavigatorKey(nullptr);
    AppClock::setSource({});
}
