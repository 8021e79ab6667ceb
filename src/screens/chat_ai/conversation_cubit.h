#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "models/conversation/conversation_dto.h"

class PlatformPlumeoAIClient;
class MessageApiClient;

struct ConversationState {
    Q_GADGET
    Q_PROPERTY(bool initial MEMBER initial)
    Q_PROPERTY(bool isFinished MEMBER isFinished)
    Q_PROPERTY(bool hasError MEMBER hasError)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int aiHandles READ aiHandles)
    Q_PROPERTY(int forwarding READ forwarding)
    Q_PROPERTY(int needReview READ needReview)
    // The status filter's position in ConversationStatus; -1 for none.
    Q_PROPERTY(int statusFilter READ statusFilterValue)
    Q_PROPERTY(QDateTime dateValue MEMBER date)
public:
    bool initial = true;
    bool isFinished = false;
    bool hasError = false;
    QList<ConversationDto> conversations;
    std::optional<ConversationSummaryDTO> summary;
    QDateTime date;
    std::optional<ConversationStatus> statusFilter;

    int count() const { return static_cast<int>(conversations.size()); }
    int aiHandles() const { return summary ? int(summary->aiHandles.value_or(0)) : 0; }
    int forwarding() const { return summary ? int(summary->forwarding.value_or(0)) : 0; }
    int needReview() const { return summary ? int(summary->needReview.value_or(0)) : 0; }
    int statusFilterValue() const { return statusFilter ? static_cast<int>(*statusFilter) : -1; }

    template <typename F>
    ConversationState copyWith(F&& change) const {
        ConversationState next = *this;
        change(next);
        return next;
    }
    friend bool operator==(const ConversationState&, const ConversationState&) = default;
};

// The inbox's rows over the holder's list, changed in place: a longer list with the same
// start inserts rows, an equal-length list changes the rows that differ.
// Roles: name (customer name or id), time (relative time of the last message), unread,
// initials, color (avatar), status / statusColor (badge label and colour, empty for none),
// sms (a text conversation), summary (cleaned, plain text), customerId.
class ConversationListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the inbox holder")
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        TimeRole,
        UnreadRole,
        InitialsRole,
        ColorRole,
        StatusRole,
        StatusColorRole,
        SmsRole,
        SummaryRole,
        CustomerIdRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setConversations(const QList<ConversationDto>& list);
    const QList<ConversationDto>& conversations() const { return m_list; }

    // The tile's texts.
    static QString summaryText(const ConversationDto& c);
    static QString timeText(const ConversationDto& c);

private:
    QList<ConversationDto> m_list;
};

// The chat tab's inbox: one day's conversations in pages of 50, the day's counts, the
// status filter, read marks and sent messages.
class ConversationCubit : public CubitMixin<ConversationState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ConversationState state READ state NOTIFY stateChanged)
    Q_PROPERTY(ConversationListModel* list READ list CONSTANT)
    // "Today", or the day as yyyy-MM-dd.
    Q_PROPERTY(QString dateText READ dateText NOTIFY stateChanged)
public:
    static constexpr int kPageSize = 50;

    explicit ConversationCubit(QObject* parent = nullptr);
    ~ConversationCubit() override;

    ConversationListModel* list() const { return m_list; }
    QString dateText() const;

    // The first page (refresh) or the next one; true when more pages may follow. A page
    // answer that arrives after a newer refresh began is dropped; one next page loads at
    // a time.
    QCoro::Task<bool> getConversations(bool refresh = false);
    Q_INVOKABLE void refresh() { getConversations(true); }
    Q_INVOKABLE void loadMore();
    void onChangeDate(const QDateTime& date);
    // The arrows: one calendar day back or forward.
    Q_INVOKABLE void previousDay();
    Q_INVOKABLE void nextDay();
    Q_INVOKABLE void onChangeDay(const QDate& day);
    // A summary tile: sets the status, or clears it when it is the current one.
    Q_INVOKABLE void onSetStatus(int status);
    Q_INVOKABLE void onClearSearchAndFilter();
    void onSeen(const std::optional<QString>& conversationId);
    // A tile tap: opens the thread for a customer id of 10 characters or more.
    Q_INVOKABLE void openConversation(int row);

private:
    void onClose() override;
    QCoro::Task<> loadCounts();
    void setList(const QList<ConversationDto>& list);

    ConversationListModel* m_list;
    int m_page = 0;
    quint64 m_ticket = 0;
    bool m_loadingMore = false;
    QString m_search;
    EventBus::Subscription m_sent;
    std::shared_ptr<const PlatformPlumeoAIClient> m_platform;
    std::shared_ptr<const MessageApiClient> m_messages;
};
