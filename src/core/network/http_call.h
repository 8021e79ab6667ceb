#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <optional>

#include "core/network/completer.h"
#include "core/network/dio_exception.h"
#include "core/network/dio_response.h"
#include "core/network/request_options.h"

class QNetworkAccessManager;
class QNetworkReply;

// One request on the network: sends it, enforces the connect time-out (from the start of
// connecting until the request is on the wire) and the receive time-out (between two events of the
// answer), and completes its result with the decoded answer or a DioException. Deletes itself once
// it has finished.
class HttpCall : public QObject {
    Q_OBJECT
public:
    HttpCall(QNetworkAccessManager& manager, RequestOptions options, QObject* parent = nullptr);
    ~HttpCall() override;

    Completer<DioResponse> result() const { return m_result; }
    // Aborts the request; its result fails as cancelled.
    void cancel();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    qint64 queuedLimitMs() const;
    // When the limit of the call's present state runs out (ms on m_clock).
    qint64 deadlineMs() const;
    // Brings the timer's deadline forward to deadlineMs() when that is earlier; a later
    // deadline is left to the timer, which finds it when it fires and waits on.
    void armForDeadline();
    void onConnecting();
    void onConnected();
    void onActivity();
    void abortWith(DioExceptionType reason);
    void onFinished();
    void fail(DioExceptionType type, const QString& message,
              std::optional<DioResponse> response = std::nullopt);

    RequestOptions m_options;
    QPointer<QNetworkReply> m_reply;
    // One timer for all limits: while queued the bound on waiting, while connecting the
    // connect time-out, then the time since the answer's last event. It is started again
    // only when a limit ends earlier than the one it waits for.
    QBasicTimer m_timer;
    qint64 m_timerDeadlineMs = 0;
    QElapsedTimer m_clock;
    qint64 m_connectingSinceMs = 0;
    qint64 m_lastActivityMs = 0;
    bool m_connecting = false;
    bool m_connected = false;
    bool m_sslFailed = false;
    std::optional<DioExceptionType> m_abortReason;
    Completer<DioResponse> m_result;
};

namespace http_decoding {

// Whether a content type names JSON ("application/json", "...+json").
bool isJsonContentType(const QByteArray& contentType);

}  // namespace http_decoding
