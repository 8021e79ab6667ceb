#pragma once

#include <QHash>
#include <memory>

#include "local_server.h"
#include "screens/services/api/rest_client.h"
#include "screens/services/logging/report_sink.h"
#include "support/prefs_fixture.h"

// A client for the test routes: any operation the framework can express.
class TestRestClient : public RestClient {
public:
    using RestClient::call;
    using RestClient::callPaged;
    using RestClient::fetchValue;
    using RestClient::RestClient;
};

// The stand-in back end with canned replies under "/t/{name}", an echo route, the
// shared HTTP client, a memory report sink and a client on the server's address.
class RestFixture : public PrefsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void reply(const QString& name, LocalReply reply) { m_replies.insert(name, std::move(reply)); }
    TestRestClient client() const;
    bool hasLog(const QString& message) const;
    const LogEntry* findLog(const QString& message) const;
    const LocalRequest& lastRequest() const { return m_server->requests().last(); }

    std::unique_ptr<LocalServer> m_server;
    QHash<QString, LocalReply> m_replies;
    MemoryReportSink* m_sink = nullptr;
};
