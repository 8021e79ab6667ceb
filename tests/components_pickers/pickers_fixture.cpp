/*
 * Builds the surroundings of the picker tests in layers: preferences, local server, client
 * factories, report sink and dialog host. TearDown closes the window and stops the requests before
 * it releases the server and the preferences they may still use.
 */
#include "components_pickers/pickers_fixture.h"

#include "constants/app_settings.h"
#include "constants/config.h"
#include "core/api/auth/auth_api_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/crash_reporting.h"
#include "core/network/dio_client.h"
#include "support/local_server_fixture.h"
#include "support/quiet_console.h"
#include "support/recorded_requests.h"
#include "utils/animation_loading.h"

namespace {

// Snippets go in the content item, under the dialog, toast and loading layers.
const WindowLayers kLayers{.toasts = true, .loading = true};

}  // namespace

void PickersFixture::SetUp() {
    PrefsFixture::SetUp();
    showOnlyQmlWarnings();
    m_server = startLocalServer();
    const QString base = m_server->baseUrl();
    // base is captured by value because the factories run after SetUp has returned.
    getIt().registerFactory<AuthApiClient>(
        [base] { return std::make_unique<AuthApiClient>(DioClient::setup(), base); });
    getIt().registerFactory<ReviewApiClient>(
        [base] { return std::make_unique<ReviewApiClient>(DioClient::setup(), base); });
    auto sink = std::make_unique<MemoryReportSink>();
    // Ownership moves to CrashReporting on the next line; m_sink only looks at the sink and is for
    // use until CrashReporting::stop().
    m_sink = sink.get();
    CrashReporting::start(CrashReporting::Options{}, std::move(sink));
    installDialogHost();
}

void PickersFixture::TearDown() {
    AnimationLoading::dismiss();
    closeWindow();
    removeDialogHost();
    // Running requests are cancelled while the server they talk to still exists.
    DioClient::setup().cancelAll();
    CrashReporting::stop();
    // Null restores Qt's default message handler.
    qInstallMessageHandler(nullptr);
    m_server.reset();
    PrefsFixture::TearDown();
}

void PickersFixture::load(const QSize& size) {
    ASSERT_TRUE(loadWindow(rootDocument(kLayers), size));
}

bool PickersFixture::hasLog(const QString& message) const {
    for (const LogEntry& e : m_sink->logs) {
        if (e.message == message) {
            return true;
        }
    }
    return false;
}

QList<LocalRequest> PickersFixture::requestsTo(const QByteArray& method,
                                               const QString& prefix) const {
    // The leading colons select the free function; without them the name would resolve to this
    // method.
    return ::requestsTo(*m_server, method, prefix, PathMatch::Prefix);
}
