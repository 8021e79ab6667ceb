#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QSet>
#include <QVariantList>
#include <memory>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "screens/chat_ai/chat_screen_arg.h"

class PlatformPlumeoAIClient;
class MessageApiClient;

struct ChatState {
    // Newest first.
    QList<MessageDto> messages;
    std::optional<OutcomeDTO> outcome;
    // A refresh runs: the page shows only the loading view.
    bool isLoading = false;
    // No older messages remain, or loading failed.
    bool isFinished = false;
    // Local ids (negative) of answers the service has not accepted.
    QSet<qint64> failed;
    QSet<qint64> sending;

    friend bool operator==(const ChatState&, const ChatState&) = default;
};

// The thread's rows, newest first (the view lays them out bottom to top).
// Roles: text (cleaned, plain), incoming, showAvatar (incoming and a new sender),
// dateLine (empty on the day of the message above), time ("HH:mm"), channel ("(SMS)"),
// failed (not accepted: "Not sent. Tap to retry."), sending.
class ChatMessageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the thread holder")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        IncomingRole,
        ShowAvatarRole,
        DateLineRole,
        TimeRole,
        ChannelRole,
        FailedRole,
        SendingRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void set(const ChatState& state, const QString& customerId);

Q_SIGNALS:
    void countChanged();

private:
    QList<MessageDto> m_messages;
    QSet<qint64> m_failed;
    QSet<qint64> m_sending;
    QString m_customerId;
};

// One conversation's thread ("/chatScreen"): pages of 25 older messages by the cursor
// (the timestamp of the oldest loaded), the outcome, the shop's answers.
class ChatCubit : public CubitMixin<ChatState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the route")
    Q_PROPERTY(ChatMessageModel* messages READ messages CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY stateChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY textChanged)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)
    Q_PROPERTY(QString customerName READ customerName CONSTANT)
    Q_PROPERTY(QString phoneText READ phoneText CONSTANT)
    Q_PROPERTY(QString initials READ initials CONSTANT)
    Q_PROPERTY(QColor avatarColor READ avatarColor CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY stateChanged)
    // {"service", "date", "tech"} per booking of the outcome.
    Q_PROPERTY(QVariantList bookings READ bookings NOTIFY stateChanged)
public:
    static constexpr int kPageSize = 25;
    static constexpr double kRefreshPull = 150;

    explicit ChatCubit(ChatScreenArg argument, QObject* parent = nullptr);

    ChatMessageModel* messages() { return &m_model; }
    bool isLoading() const { return state().isLoading; }
    bool isFinished() const { return state().isFinished; }
    QString text() const { return m_text; }
    void setText(const QString& text);
    bool canSend() const { return !m_text.isEmpty() && !readOnly(); }
    bool readOnly() const;
    QString customerName() const;
    QString phoneText() const;
    QString initials() const { return m_arg.conversation.initials(); }
    QColor avatarColor() const { return m_arg.conversation.avatarColor(); }
    QString statusText() const;
    QColor statusColor() const;
    QVariantList bookings() const;
    std::optional<qint64> cursor() const { return m_cursor; }

    // The newest page (refresh) or the next older one.
    QCoro::Task<> getMessages(bool isRefresh = false);
    // The send button: the trimmed answer as a local message at once, then the send.
    Q_INVOKABLE void onAddNewMessage();
    // A tap on a failed answer sends it again.
    Q_INVOKABLE void retry(int row);
    // The call button: "tel:" for a customer id of "+" and digits, not for a read-only
    // user.
    Q_INVOKABLE bool call();
    // The list's far end (the oldest loaded message) came into view.
    Q_INVOKABLE void onReachedOldest();
    // Released after pulling past the newest message by `distance` px: a refresh past 150.
    Q_INVOKABLE bool onPulled(double distance);

Q_SIGNALS:
    void textChanged();

private:
    QCoro::Task<> send(qint64 localId, QString text);
    void apply(ChatState next);

    ChatScreenArg m_arg;
    ChatMessageModel m_model;
    QString m_text;
    std::optional<qint64> m_cursor;
    bool m_refreshing = false;
    bool m_loadingOlder = false;
    quint64 m_ticket = 0;
    qint64 m_nextLocalId = -1;
    std::shared_ptr<const PlatformPlumeoAIClient> m_platform;
    std::shared_ptr<const MessageApiClient> m_client;
};
