/*
 * Gives platform tests their API clients, fetched from the service locator on each call and owned
 * by the caller.
 */
#include "platform_fixture.h"

#include <QUrlQuery>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "core/di/get_it.h"
#include "core/logging/crash_reporting.h"
#include "core/network/dio_client.h"
#include "support/local_server_fixture.h"

std::unique_ptr<PlatformPlumeoAIClient> PlatformFixture::platform() const {
    return getIt().get<PlatformPlumeoAIClient>();
}

std::unique_ptr<MessageApiClient> PlatformFixture::messages() const {
    return getIt().get<MessageApiClient>();
}

// Uses the failure rules with status 200, so a canned body arrives as a success.
void PlatformFixture::answerOnce(const QString& pathPrefix, const QByteArray& body) {
    m_server->failures().add({.pathPrefix = pathPrefix, .status = 200, .body = body});
}
