/*
 * Answers five HTTP methods under "/t/{name}" from a table of canned replies, and builds clients
 * aimed at the test server.
 */
#include "rest_fixture.h"

#include <QJsonObject>

#include "core/network/dio_client.h"

void RestFixture::SetUp() {
    BackendFixture::SetUp();
    for (const QByteArray method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        m_server->router().on(method, QStringLiteral("/t/{name}"), [this](const LocalRequest& r) {
            // The table is read on each request, so a test may add replies after SetUp.
            return m_replies.value(r.params.value(QStringLiteral("name")),
                                   LocalReply::failure(404, QStringLiteral("no canned reply")));
        });
    }
}

TestRestClient RestFixture::client() const {
    return TestRestClient(DioClient::setup(), m_server->baseUrl());
}
