#pragma once

#include <QJsonObject>
#include <functional>
#include <memory>

#include "local_server.h"
#include "screens/services/api/message/message_api_client.h"
#include "screens/services/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "screens/services/logging/report_sink.h"
#include "support/prefs_fixture.h"

// The stand-in back end with the demo shop, the platform and messaging base URLs pointed
// at it, and a memory sink for the logs.
class PlatformFixture : public PrefsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<PlatformPlumeoAIClient> platform() const;
    std::unique_ptr<MessageApiClient> messages() const;

    const LocalRequest& lastRequest() const { return m_server->requests().last(); }
    // The request's query as sent (keys in order, encoded).
    static QString rawQuery(const LocalRequest& r);
    bool hasLog(const QString& message) const;

    // Makes the next request to the path answer with this body instead.
    void answerOnce(const QString& pathPrefix, const QByteArray& body);

    std::unique_ptr<LocalServer> m_server;
    MemoryReportSink* m_sink = nullptr;
};
