#pragma once

#include <QHash>
#include <memory>

#include "core/api/rest_client.h"
#include "local_server.h"
#include "support/backend_fixture.h"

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
class RestFixture : public BackendFixture {
protected:
    void SetUp() override;

    void reply(const QString& name, LocalReply reply) { m_replies.insert(name, std::move(reply)); }
    TestRestClient client() const;

    QHash<QString, LocalReply> m_replies;
};
