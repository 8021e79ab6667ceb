#pragma once

#include <QHttpServer>
#include <QObject>
#include <memory>

#include "audit_recorder.h"
#include "failure_switches.h"
#include "local_router.h"
#include "local_store.h"
#include "realtime_publisher.h"

// The stand-in back end: an HTTP server on loopback over the in-memory store.
class LocalServer : public QObject {
    Q_OBJECT
public:
    explicit LocalServer(LocalStore store = LocalStore::demo(), QObject* parent = nullptr);
    ~LocalServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one. Gives the port, 0 on failure.
    quint16 listen(quint16 port = 0);
    quint16 port() const { return m_port; }
    QString baseUrl() const;

    LocalRouter& router() { return m_router; }
    LocalStore& store() { return m_store; }
    FailureSwitches& failures() { return m_failures; }
    // Turns the demo shop's passcode setting on (its settings and its record alike).
    void enablePasscodeGate();

    // Every request seen, in order (method and path), for tests.
    const QList<LocalRequest>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    void handle(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    // Runs the request's route, publishing and auditing the changes it makes.
    LocalReply dispatch(const LocalRequest& req);

    LocalStore m_store;
    LocalRouter m_router;
    FailureSwitches m_failures;
    RealtimePublisher m_realtime{m_store};
    AuditRecorder m_audit{m_store};
    QList<LocalRequest> m_requests;
    std::unique_ptr<QHttpServer> m_server;
    quint16 m_port = 0;
};
