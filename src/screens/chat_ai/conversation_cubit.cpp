/*
 * Keeps the inbox: the conversations of one day, narrowed by status and search text, loaded page
 * by page beside the day's counts. A change of date or filter is stored first and then starts over
 * through getConversations(true), whose ticket outdates list requests still under way. The list is
 * held twice, in the state and in the list model, and code that changes it updates both. Answers
 * sent from a thread arrive as SendMessage events, and opening a row marks it read before the
 * thread page is pushed.
 */
#include "screens/chat_ai/conversation_cubit.h"

#include "screens/chat_ai/chat_screen_arg.h"

#include <QPointer>

#include "core/api/message/message_api_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/chat_events.h"
#include "core/logging/app_logger.h"
#include "routes/app_navigator.h"
#include "utils/app_clock.h"
#include "utils/clean_conversation_summary.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"
#include "utils/dialog_utils.h"

namespace {

// The same text is shown as the date and sent to the service as the day, so another format here
// would change the requests too.
QString dayText(const QDateTime& date) {
    return date.date().toString(QStringLiteral("yyyy-MM-dd"));
}

// The AI status wins and the outcome status is the fallback. Label and colour both use this
// choice, so they cannot disagree.
std::optional<ConversationStatus> shownStatus(const ConversationDto& c) {
    return c.aiStatus ? c.aiStatus : c.outcomeStatus;
}

}  // namespace

// ---- list model ----

int ConversationListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_list.size());
}

// Takes the first text that is not empty: summary, conversationSummary, then the last message.
// Only the two summaries are cleaned; the last message is returned as it is.
QString ConversationListModel::summaryText(const ConversationDto& c) {
    const QString text = !c.summary.value_or(QString()).isEmpty()
                             ? *c.summary
                             : c.conversationSummary.value_or(QString());
    return text.isEmpty() ? c.lastMessage.value_or(QString()) : cleanConversationSummary(text);
}

QString ConversationListModel::timeText(const ConversationDto& c) {
    // Shown in the shop's zone, as every time of the calendar is.
    if (c.lastMessageAt) {
        return DateTexts::timeAgoV2(DateTimeUtils::convertToShopTz(*c.lastMessageAt));
    }
    // A missing or zero timestamp gives no text instead of a time counted from 1970.
    const qint64 seconds = c.timestamp.value_or(0);
    return seconds == 0 ? QString()
                        : DateTexts::timeAgoV2(DateTimeUtils::convertToShopTz(
                              QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)));
}

QVariant ConversationListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_list.size()) {
        return {};
    }
    const ConversationDto& c = m_list[index.row()];
    const auto status = shownStatus(c);
    switch (role) {
        case NameRole:
            return c.name();
        case TimeRole:
            return timeText(c);
        case UnreadRole:
            return !c.isRead.value_or(false);
        case InitialsRole:
            return c.initials();
        case ColorRole:
            return c.avatarColor();
        case StatusRole:
            return status ? conversationStatusLabel(*status) : QString();
        case StatusColorRole:
            return status ? conversationStatusColor(*status) : QColor(Qt::transparent);
        case SmsRole:
            return c.mode.value_or(QString()).toUpper() == QStringLiteral("CHAT");
        case SummaryRole:
            return summaryText(c);
        case CustomerIdRole:
            return c.customerId.value_or(QString());
        default:
            return {};
    }
}

QHash<int, QByteArray> ConversationListModel::roleNames() const {
    return {{NameRole, "name"},
            {TimeRole, "time"},
            {UnreadRole, "unread"},
            {InitialsRole, "initials"},
            {ColorRole, "avatarColor"},
            {StatusRole, "status"},
            {StatusColorRole, "statusColor"},
            {SmsRole, "sms"},
            {SummaryRole, "summary"},
            {CustomerIdRole, "customerId"}};
}

// Announces the smallest change it recognises, so the view is not rebuilt for a further page or a
// read mark. Whatever fits none of the three cases, such as a shorter list after a refresh, resets
// the model.
void ConversationListModel::setConversations(const QList<ConversationDto>& list) {
    const qsizetype old = m_list.size();
    const bool extends =
        list.size() > old && std::equal(m_list.cbegin(), m_list.cend(), list.cbegin());
    // An empty model lands here too, since comparing no rows succeeds: a first page of 20 is
    // inserted as rows 0 to 19.
    if (extends) {
        beginInsertRows({}, static_cast<int>(old), static_cast<int>(list.size() - 1));
        m_list = list;
        endInsertRows();
        return;
    }
    // Lists of equal length are compared row by row, so marking one conversation read updates just
    // that row. Another day with the same number of rows is handled this way as well.
    if (list.size() == old) {
        for (qsizetype i = 0; i < old; ++i) {
            if (!(m_list[i] == list[i])) {
                m_list[i] = list[i];
                Q_EMIT dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)));
            }
        }
        return;
    }
    if (list.size() == old + 1 && std::equal(m_list.cbegin(), m_list.cend(), list.cbegin() + 1)) {
        beginInsertRows({}, 0, 0);
        m_list = list;
        endInsertRows();
        return;
    }
    beginResetModel();
    m_list = list;
    endResetModel();
}

// ---- holder ----

ConversationCubit::ConversationCubit(QObject* parent)
    : CubitMixin<ConversationState>(ConversationState{}, parent),
      m_list(new ConversationListModel(this)),
      m_platform(
          std::shared_ptr<const PlatformPlumeoAIClient>(getIt().get<PlatformPlumeoAIClient>())),
      m_messages(std::shared_ptr<const MessageApiClient>(getIt().get<MessageApiClient>())) {
    // The date must be set before the first load, which sends it with its requests.
    emit(state().copyWith([](ConversationState& s) { s.date = AppClock::now(); }));
    getConversations(true);
    // A listed conversation keeps its place and gets the new last message. One that is not listed
    // goes on top, with just the fields the event carries.
    m_sent = EventBusManager::eventBus().on<SendMessage>(this, [this](const SendMessage& e) {
        QList<ConversationDto> list = state().conversations;
        const auto it = std::find_if(list.begin(), list.end(), [&e](const ConversationDto& c) {
            return c.conversationId == e.conversation.conversationId;
        });
        if (it == list.end()) {
            list.prepend(e.conversation);
        } else {
            *it = it->copyWith({.lastMessage = e.conversation.lastMessage});
        }
        setList(list);
    });
}

ConversationCubit::~ConversationCubit() = default;

void ConversationCubit::onClose() {
    m_sent.cancel();
}

// Publishes the list and then hands it to the model. Changing only one of them would let the rows
// drift from the state that openConversation indexes.
void ConversationCubit::setList(const QList<ConversationDto>& list) {
    emit(state().copyWith([&list](ConversationState& s) { s.conversations = list; }));
    m_list->setConversations(list);
}

QString ConversationCubit::dateText() const {
    return state().date.date() == AppClock::now().date() ? QStringLiteral("Today")
                                                         : dayText(state().date);
}

// Loads the next page, or page 1 on a refresh, and returns whether more may follow. A further page
// is refused while another one loads. Until a refresh answers, the old rows stay in the state and
// the model, because only the local list is emptied; if it fails, they remain beside the error
// mark.
QCoro::Task<bool> ConversationCubit::getConversations(bool refresh) {
    QPointer<ConversationCubit> self(this);
    QList<ConversationDto> list = state().conversations;
    if (refresh) {
        ++m_ticket;
        m_loadingMore = false;
        emit(state().copyWith([](ConversationState& s) {
            s.initial = true;
            s.hasError = false;
        }));
        list.clear();
        m_page = 0;
        loadCounts();
    } else if (m_loadingMore) {
        co_return false;
    }
    const quint64 ticket = m_ticket;
    m_loadingMore = !refresh;
    const int page = ++m_page;
    const std::optional<ConversationStatus> status = state().statusFilter;
    const QString search = m_search.trimmed();
    std::shared_ptr<const PlatformPlumeoAIClient> client = m_platform;
    try {
        auto call = client->getConversations(
            dayText(state().date), kPageSize, std::nullopt, page,
            search.isEmpty() ? std::nullopt : std::optional<QString>(search), status);
        const auto answer = co_await std::move(call);
        // self is tested first, as the members exist only while the cubit does. An outdated answer
        // leaves m_loadingMore alone, because the refresh that overtook it has already reset the
        // flag.
        if (!self || isClosed() || ticket != m_ticket) {
            co_return false;  // a newer refresh owns the list
        }
        m_loadingMore = false;
        const std::optional<ConversationSummaryResDTO> pageData =
            answer.data ? answer.data->data : std::nullopt;
        const QList<ConversationDto> received =
            pageData ? pageData->conversations.value_or(QList<ConversationDto>{})
                     : QList<ConversationDto>{};
        list += received;
        // A full page suggests another. If the last page happens to be full, one more request
        // returns nothing and ends the list.
        const bool more = received.size() >= kPageSize;
        emit(state().copyWith([&](ConversationState& s) {
            s.initial = false;
            s.conversations = list;
            // A page without a summary keeps the counts already held, which loadCounts may have
            // set.
            if (pageData && pageData->summary) {
                s.summary = pageData->summary;
            }
            s.isFinished = !more;
        }));
        m_list->setConversations(list);
        co_return more;
    } catch (...) {
        const LoggedError error = currentLoggedError();
        if (!self || isClosed() || ticket != m_ticket) {
            co_return false;
        }
        m_loadingMore = false;
        logError(QStringLiteral("conversations load failed"), {.error = error});
        emit(state().copyWith([](ConversationState& s) {
            s.initial = false;
            // m_page has already moved on, so loading further would skip the failed page. Marking
            // the list finished holds loadMore back until a refresh counts from 1 again.
            s.isFinished = true;
            s.hasError = true;
        }));
        m_list->setConversations(state().conversations);
        co_return false;
    }
}

// Runs beside the list request. A failure is only logged, so missing counts do not put the list
// into its error state.
QCoro::Task<> ConversationCubit::loadCounts() {
    QPointer<ConversationCubit> self(this);
    std::shared_ptr<const PlatformPlumeoAIClient> client = m_platform;
    try {
        auto call = client->conversationCount(dayText(state().date));
        const auto answer = co_await std::move(call);
        if (!self || isClosed()) {
            co_return;
        }
        if (answer.data && answer.data->data) {
            const ConversationSummaryDTO summary = *answer.data->data;
            emit(state().copyWith([&summary](ConversationState& s) { s.summary = summary; }));
        }
    } catch (...) {
        const LoggedError error = currentLoggedError();
        logError(QStringLiteral("conversation count load failed"), {.error = error});
    }
}

void ConversationCubit::loadMore() {
    if (!state().isFinished && !state().initial) {
        getConversations(false);
    }
}

void ConversationCubit::onChangeDate(const QDateTime& date) {
    emit(state().copyWith([&date](ConversationState& s) { s.date = date; }));
    getConversations(true);
}

void ConversationCubit::previousDay() {
    onChangeDate(state().date.addDays(-1));
}

void ConversationCubit::nextDay() {
    onChangeDate(state().date.addDays(1));
}

void ConversationCubit::onChangeDay(const QDate& day) {
    // Keeps the time of day and changes only the date; the requests use no more than the day.
    onChangeDate(QDateTime(day, state().date.time()));
}

void ConversationCubit::onSetStatus(int statusValue) {
    const auto status = static_cast<ConversationStatus>(statusValue);
    emit(state().copyWith([status](ConversationState& s) {
        // Choosing the status that is already active removes the filter.
        s.statusFilter =
            s.statusFilter == status ? std::nullopt : std::optional<ConversationStatus>(status);
    }));
    getConversations(true);
}

void ConversationCubit::onClearSearchAndFilter() {
    emit(state().copyWith([](ConversationState& s) { s.statusFilter.reset(); }));
    m_search.clear();
    getConversations(true);
}

// Marks the row read without waiting for the service. If that request fails, the failure is logged
// and the row stays read here. An absent or unlisted id changes nothing and sends nothing.
void ConversationCubit::onSeen(const std::optional<QString>& conversationId) {
    if (!conversationId) {
        return;
    }
    QList<ConversationDto> list = state().conversations;
    const auto it = std::find_if(list.begin(), list.end(), [&](const ConversationDto& c) {
        return c.conversationId == conversationId;
    });
    if (it == list.end()) {
        return;
    }
    *it = it->copyWith({.isRead = true});
    std::shared_ptr<const MessageApiClient> client = m_messages;
    const QString id = *conversationId;
    // The lambda takes its values as parameters instead of captures. The closure is gone at the
    // end of this statement, while the coroutine may still be waiting; parameters are copied into
    // the coroutine's own frame and last as long as it does.
    [](std::shared_ptr<const MessageApiClient> c, std::optional<QString> customer,
       std::optional<QString> type, QString conversation) -> QCoro::Task<> {
        try {
            auto call = c->readConversation(customer, type);
            co_await std::move(call);
        } catch (...) {
            const LoggedError error = currentLoggedError();
            logError(
                QStringLiteral("mark conversation read failed"),
                {.error = error, .attrs = {{QStringLiteral("conversation.id"), conversation}}});
        }
    }(client, it->customerId, it->identityType, id);
    setList(list);
}

void ConversationCubit::openConversation(int row) {
    const QList<ConversationDto>& list = state().conversations;
    if (row < 0 || row >= list.size()) {
        return;
    }
    // A copy is needed: onSeen replaces the state's list, which the reference above looks into,
    // before the conversation is passed to the route.
    const ConversationDto c = list[row];
    // An id of 9 characters gets the toast and the row stays unread; one of 10 opens the thread.
    if (c.customerId.value_or(QString()).size() < 10) {
        DialogUtils::showFailedToast(QStringLiteral("Cannot send message to the customer"));
        return;
    }
    onSeen(c.conversationId);
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(QStringLiteral("/chatScreen"), QVariant::fromValue(ChatScreenArg{c}));
    }
}
