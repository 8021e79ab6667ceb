/*
 * Puts a recording dialog host in front of the application's own during a test and searches the
 * requests the local server received. The recorder exists from start() until the end of
 * TearDown().
 */
#include "onboarding_app.h"

#include "utils/dialog_utils.h"

void OnboardingApp::start(QSize size) {
    SignedInApp::start(size);
    m_appHost = DialogUtils::host();
    ASSERT_NE(m_appHost, nullptr);
    m_recorder = std::make_unique<ToastRecorder>(m_appHost);
    DialogUtils::setHost(m_recorder.get());
}

void OnboardingApp::TearDown() {
    // Restores the application's host just when the recorder is still installed, so a host set in
    // the meantime is left in place.
    if (m_recorder && DialogUtils::host() == m_recorder.get()) {
        DialogUtils::setHost(m_appHost);
    }
    SignedInApp::TearDown();
    // Freed last, so the recorder outlives the base class's teardown.
    m_recorder.reset();
}

QJsonObject OnboardingApp::lastBody(const QByteArray& method, const QString& path) const {
    // Later matches overwrite earlier ones; with no match the object stays empty.
    QJsonObject body;
    for (const LocalRequest& r : m_server->requests()) {
        if (r.method == method && r.path.startsWith(path)) {
            body = r.jsonObject();
        }
    }
    return body;
}

int OnboardingApp::requestCount(const QByteArray& method, const QString& path) const {
    int n = 0;
    for (const LocalRequest& r : m_server->requests()) {
        n += r.method == method && r.path.startsWith(path) ? 1 : 0;
    }
    return n;
}
