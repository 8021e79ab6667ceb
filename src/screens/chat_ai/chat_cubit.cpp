/*
 * Runs one conversation thread: loads it page by page, sends the shop's answers and feeds the rows
 * to a list model. State changes go through apply, which keeps the model and the published state
 * on the same messages. An answer appears at once as a local message with a negative id; send
 * later takes that id out of the sending set, and puts it into the failed set if the service did
 * not accept it. An accepted answer is also announced on the event bus.
 */
#include "screens/chat_ai/chat_cubit.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include "constants/data_constants.h"
#include "core/api/message/message_api_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/chat_events.h"
#include "core/events/event_bus.h"
#include "core/logging/app_logger.h"
#include "models/conversation/conversation_status.h"
#include "screens/chat_ai/chat_item.h"
#include "utils/app_clock.h"
#include "utils/date_time_utils.h"
#include "utils/formatters/app_phone_formatter.h"
#include "utils/string_extension.h"
#include "utils/url_opener.h"

// ---- rows ----

int ChatMessageModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_messages.size());
}

QVariant ChatMessageModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_messages.size()) {
        return {};
    }
    const int row = index.row();
    const MessageDto& m = m_messages.at(row);
    // The message above is the next older one.
    const MessageDto* above = row + 1 < m_messages.size() ? &m_messages.at(row + 1) : nullptr;
    // Only local answers, with ids from -1 downwards, enter the failed and sending sets, so the 0
    // used for a missing id matches neither.
    const qint64 id = m.id.value_or(0);
    switch (role) {
        case TextRole:
            return ChatItem::cleanText(m.message.value_or(QString()));
        case IncomingRole:
            return ChatItem::isIncoming(m, m_customerId);
        case ShowAvatarRole:
            return ChatItem::isIncoming(m, m_customerId) && ChatItem::isNewSender(m, above);
        case DateLineRole:
            return ChatItem::isSameDayAsAbove(m, above) ? QString() : ChatItem::dateLine(m);
        case TimeRole:
            return ChatItem::timeText(m);
        case ChannelRole:
            return ChatItem::channelText(m);
        case FailedRole:
            return m_failed.contains(id);
        case SendingRole:
            return m_sending.contains(id);
        default:
            return {};
    }
}

QHash<int, QByteArray> ChatMessageModel::roleNames() const {
    return {{TextRole, "text"},         {IncomingRole, "incoming"}, {ShowAvatarRole, "showAvatar"},
            {DateLineRole, "dateLine"}, {TimeRole, "time"},         {ChannelRole, "channel"},
            {FailedRole, "failed"},     {SendingRole, "sending"}};
}

// Compares the new list with the shown one and announces the smallest change it recognises: older
// rows at the end, one new row on top, or only other flags. Anything else resets the model. Rows
// are replaced between the begin and end calls, as Qt requires.
void ChatMessageModel::set(const ChatState& state, const QString& customerId) {
    m_customerId = customerId;
    const QList<MessageDto>& next = state.messages;
    const qsizetype old = m_messages.size();
    const auto sameTail = [&](qsizetype front) {
        // `next` is `m_messages` with `front` new rows at the top (index 0).
        return next.size() == old + front &&
               std::equal(m_messages.cbegin(), m_messages.cend(), next.cbegin() + front);
    };
    // The size is tested first because std::equal reads as many elements of next as m_messages
    // holds, which would run past the end of a shorter list.
    const bool appended =
        next.size() > old && std::equal(m_messages.cbegin(), m_messages.cend(), next.cbegin());
    // With 25 rows loaded and another 25 arriving, rows 25 to 49 are inserted and row 24 is
    // announced as changed. An empty model takes the reset branch instead.
    if (old > 0 && appended) {
        // Older messages after the loaded ones; the formerly oldest row changes its flags.
        beginInsertRows({}, static_cast<int>(old), static_cast<int>(next.size() - 1));
        m_messages = next;
        m_failed = state.failed;
        m_sending = state.sending;
        endInsertRows();
        Q_EMIT dataChanged(index(static_cast<int>(old - 1)), index(static_cast<int>(old - 1)));
    } else if (old > 0 && sameTail(1)) {
        beginInsertRows({}, 0, 0);
        m_messages = next;
        m_failed = state.failed;
        m_sending = state.sending;
        endInsertRows();
        Q_EMIT dataChanged(index(1), index(1));
    } else if (next.size() == old &&
               std::equal(m_messages.cbegin(), m_messages.cend(), next.cbegin())) {
        // The messages are the same, so only the sending and failed marks can differ, as when a
        // send ends. The count stays too, hence the return before countChanged.
        m_failed = state.failed;
        m_sending = state.sending;
        if (old > 0) {
            Q_EMIT dataChanged(index(0), index(static_cast<int>(old - 1)),
                               {FailedRole, SendingRole});
        }
        return;
    } else {
        beginResetModel();
        m_messages = next;
        m_failed = state.failed;
        m_sending = state.sending;
        endResetModel();
    }
    Q_EMIT countChanged();
}

// ---- holder ----

namespace {

std::shared_ptr<const PlatformPlumeoAIClient> platformClient() {
    return std::shared_ptr<const PlatformPlumeoAIClient>(getIt().get<PlatformPlumeoAIClient>());
}

std::shared_ptr<const MessageApiClient> messageClient() {
    return std::shared_ptr<const MessageApiClient>(getIt().get<MessageApiClient>());
}

}  // namespace

ChatCubit::ChatCubit(ChatScreenArg argument, QObject* parent)
    : CubitMixin(ChatState{}, parent),
      m_arg(std::move(argument)),
      m_platform(platformClient()),
      m_client(messageClient()) {
    // A QCoro task starts running at once, so the loading state is set before the constructor
    // returns. Dropping the task object does not stop the coroutine.
    QCoro::Task<> first = getMessages(true);
    Q_UNUSED(first);
}

// Does nothing once the cubit is closed. The model is updated before the state is published, so a
// handler of the state change already finds the matching rows.
void ChatCubit::apply(ChatState next) {
    if (isClosed()) {
        return;
    }
    m_model.set(next, m_arg.conversation.customerId.value_or(QString()));
    emit(std::move(next));
}

void ChatCubit::setText(const QString& text) {
    if (readOnly() || text == m_text) {
        return;
    }
    m_text = text;
    Q_EMIT textChanged();
}

bool ChatCubit::readOnly() const {
    return DataConstants::isReadOnly();
}

QString ChatCubit::customerName() const {
    return m_arg.conversation.customerName.value_or(QString());
}

QString ChatCubit::phoneText() const {
    const QString id = m_arg.conversation.customerId.value_or(QString());
    return readOnly() ? StringExtension::phoneHidden(id) : AppPhoneFormatter::phoneFormat(id);
}

QString ChatCubit::statusText() const {
    const auto& outcome = state().outcome;
    return outcome && outcome->status ? conversationStatusLabel(*outcome->status) : QString();
}

QColor ChatCubit::statusColor() const {
    const auto& outcome = state().outcome;
    return outcome && outcome->status ? conversationStatusColor(*outcome->status)
                                      : QColor(Qt::transparent);
}

QVariantList ChatCubit::bookings() const {
    QVariantList out;
    const auto& outcome = state().outcome;
    if (!outcome || !outcome->booking) {
        return out;
    }
    // The fixed locale keeps day names and AM/PM independent of the system language. Beside the AP
    // mark hh counts twelve hours: 14:30 shop time on 4 March 2025 reads "Tue Mar 04 at 02:30 PM".
    const QLocale enUs(QLocale::English, QLocale::UnitedStates);
    for (const ConversationBookingDTO& b : *outcome->booking) {
        const QString date = b.datetime ? enUs.toString(DateTimeUtils::convertToShopTz(*b.datetime),
                                                        QStringLiteral("ddd MMM dd 'at' hh:mm AP"))
                                        : QString();
        out.append(QVariantMap{{QStringLiteral("service"),
                                b.services.value_or(QStringList{}).join(QStringLiteral(", "))},
                               {QStringLiteral("date"), date},
                               {QStringLiteral("tech"), b.tech.value_or(QString())}});
    }
    return out;
}

// One load of each kind runs at a time. A refresh may start while an older page is on its way, but
// an older page is not requested during a refresh, while another one loads or once the thread is
// finished.
QCoro::Task<> ChatCubit::getMessages(bool isRefresh) {
    if (isRefresh) {
        if (m_refreshing) {
            co_return;
        }
        m_refreshing = true;
        m_cursor.reset();
        ChatState loading = state();
        loading.isLoading = true;
        loading.messages.clear();
        loading.failed.clear();
        loading.sending.clear();
        apply(std::move(loading));
    } else if (m_loadingOlder || m_refreshing || state().isFinished) {
        co_return;
    } else {
        m_loadingOlder = true;
    }
    // The newest load wins: an older page that answers after a refresh began is dropped.
    const quint64 ticket = isRefresh ? ++m_ticket : m_ticket;
    // The coroutine can outlive the cubit, so what the request needs is copied to locals, and self
    // tells after the wait whether the members still exist.
    QPointer<ChatCubit> self(this);
    const std::shared_ptr<const PlatformPlumeoAIClient> client = m_platform;
    const QString id = m_arg.conversation.conversationId.value_or(QString());
    const std::optional<qint64> cursor = m_cursor;
    std::optional<ConversationDto> page;
    bool failed = false;
    try {
        QCoro::Task<BaseResponse<BaseResponse<ConversationDto>>> call =
            client->conversationThread(id, cursor, kPageSize);
        const BaseResponse<BaseResponse<ConversationDto>> answer = co_await std::move(call);
        if (answer.data && answer.data->data) {
            page = *answer.data->data;
        } else {
            page = ConversationDto{};
        }
    } catch (...) {
        failed = true;
    }
    if (!self || isClosed()) {
        co_return;
    }
    // The flag is cleared before the ticket is compared, so a dropped older page still lets the
    // next one load.
    if (isRefresh) {
        m_refreshing = false;
    } else {
        m_loadingOlder = false;
    }
    if (ticket != m_ticket) {
        co_return;
    }
    // The state is read anew after the wait, because an answer may have been added or settled
    // meanwhile.
    ChatState next = state();
    next.isLoading = false;
    if (failed) {
        // After a failure this stops onReachedOldest from asking again; a refresh starts over.
        next.isFinished = true;
        apply(std::move(next));
        co_return;
    }
    const QList<MessageDto> messages = page->messages.value_or(QList<MessageDto>{});
    // A page is taken as oldest first. For messages at 10:00, 10:05 and 10:10 the cursor becomes
    // 10:00, and the loop below appends 10:10, 10:05, 10:00 to keep the state newest first. An
    // empty page leaves the cursor alone.
    if (!messages.isEmpty()) {
        m_cursor = messages.first().timestamp;
    }
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        next.messages.append(*it);
    }
    // A page of 24 ends the thread. A full 25 may still be the last one; then the next request
    // comes back empty and ends it.
    next.isFinished = messages.size() < kPageSize;
    if (page->outcome) {
        next.outcome = page->outcome;
    }
    apply(std::move(next));
}

void ChatCubit::onReachedOldest() {
    if (!state().isFinished && !state().isLoading) {
        QCoro::Task<> older = getMessages(false);
        Q_UNUSED(older);
    }
}

// The result tells whether the pull was long enough, not whether a load began: 150 gives false,
// 151 gives true even if a refresh is already running.
bool ChatCubit::onPulled(double distance) {
    if (distance <= kRefreshPull) {
        return false;
    }
    QCoro::Task<> refresh = getMessages(true);
    Q_UNUSED(refresh);
    return true;
}

void ChatCubit::onAddNewMessage() {
    const QString text = m_text.trimmed();
    // Blanks only: nothing to send and nothing to show.
    if (text.isEmpty() || readOnly()) {
        return;
    }
    // Each answer gets its own id, -1, then -2 and so on, by which send finds its marks again.
    const qint64 localId = m_nextLocalId--;
    MessageDto local;
    local.id = localId;
    local.receiver = m_arg.conversation.customerId;
    local.sender = DataConstants::shopData.phone;
    local.timestamp = AppClock::now().toSecsSinceEpoch();
    local.message = text;
    local.channel = QStringLiteral("SHOP_ADMIN");
    ChatState next = state();
    next.messages.prepend(local);
    next.sending.insert(localId);
    m_text.clear();
    Q_EMIT textChanged();
    apply(std::move(next));
    QCoro::Task<> sending = send(localId, text);
    Q_UNUSED(sending);
}

void ChatCubit::retry(int row) {
    if (row < 0 || row >= state().messages.size()) {
        return;
    }
    const MessageDto m = state().messages.at(row);
    const qint64 id = m.id.value_or(0);
    // Only a failed answer is sent again, so a second tap, when the id has already moved to
    // sending, does nothing.
    if (!state().failed.contains(id)) {
        return;
    }
    ChatState next = state();
    next.failed.remove(id);
    next.sending.insert(id);
    apply(std::move(next));
    QCoro::Task<> sending = send(id, m.message.value_or(QString()));
    Q_UNUSED(sending);
}

QCoro::Task<> ChatCubit::send(qint64 localId, QString text) {
    QPointer<ChatCubit> self(this);
    const std::shared_ptr<const MessageApiClient> client = m_client;
    const ConversationDto c = m_arg.conversation;
    const QJsonObject body{{QStringLiteral("identityType"), c.identityType.value_or(QString())},
                           {QStringLiteral("identityId"), c.customerId.value_or(QString())},
                           {QStringLiteral("identityName"), c.customerName.value_or(QString())},
                           {QStringLiteral("channel"), c.channel.value_or(QString())},
                           {QStringLiteral("message"), text}};
    bool accepted = false;
    try {
        QCoro::Task<BaseResponse<QJsonValue>> call = client->sendMessage(body);
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        // Only an explicit success counts. A response without it leaves the answer failed, just as
        // an exception does.
        accepted = answer.success == true;
    } catch (...) {
        const LoggedError error = currentLoggedError();
        logError(
            QStringLiteral("chat send message failed"),
            {.error = error,
             .attrs = {{QStringLiteral("conversation.id"), c.conversationId.value_or(QString())}}});
    }
    // This part uses only locals, so the inbox is told even if the thread was closed during the
    // wait.
    if (accepted) {
        // The inbox hears of the answer only once the service has it.
        ConversationDto sent;
        sent.conversationId = c.conversationId;
        sent.customerId = c.customerId;
        sent.customerName = c.customerName;
        sent.isRead = true;
        sent.timestamp = AppClock::now().toSecsSinceEpoch();
        sent.lastMessage = text;
        EventBusManager::eventBus().fire(SendMessage{sent});
    }
    if (!self || self->isClosed()) {
        co_return;
    }
    ChatState next = self->state();
    next.sending.remove(localId);
    if (!accepted) {
        next.failed.insert(localId);
    }
    self->apply(std::move(next));
}

bool ChatCubit::call() {
    const QString id = m_arg.conversation.customerId.value_or(QString());
    static const QRegularExpression phone(QStringLiteral("^\\+?[0-9]+$"));
    // An id such as "+15550100" can be dialled; an empty one, or one with letters, blanks or
    // dashes, gives false.
    if (readOnly() || !phone.match(id).hasMatch()) {
        return false;
    }
    return UrlOpener::open(QUrl(QStringLiteral("tel:") + id));
}
