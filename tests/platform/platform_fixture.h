#pragma once

#include <QJsonObject>
#include <functional>
#include <memory>

#include "core/api/message/message_api_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "local_server.h"
#include "support/backend_fixture.h"

// The stand-in back end with the demo shop, the platform and messaging base URLs pointed
// at it, and a memory sink for the logs.
class PlatformFixture : public BackendFixture {
protected:
    std::unique_ptr<PlatformPlumeoAIClient> platform() const;
    std::unique_ptr<MessageApiClient> messages() const;

    // Makes the next request to the path answer with this body instead.
    void answerOnce(const QString& pathPrefix, const QByteArray& body);
};
