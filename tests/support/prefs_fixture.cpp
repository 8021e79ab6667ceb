/*
 * Gives a test its own preferences file in a temporary directory and a credential store held in
 * memory. runTask() runs the event loop until the asynchronous set-up ends, so prefs() can be used
 * once SetUp() returns.
 */
#include "support/prefs_fixture.h"

#include "constants/data_constants.h"
#include "core/di/dependence_injection.h"
#include "core/di/get_it.h"
#include "core/storage/credential_store.h"
#include "support/coro_wait.h"

void PrefsFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    DataConstants::clear();
    runTask(DependenceInjection::init(DependenceInjection::Options{
        preferencesPath(), []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
            co_return std::make_unique<MemoryCredentialStore>();
        }}));
}

void PrefsFixture::TearDown() {
    DataConstants::clear();
}

std::unique_ptr<SharedPrefManager> PrefsFixture::prefs() const {
    return getIt().get<SharedPrefManager>();
}

QString PrefsFixture::preferencesPath() const {
    return m_dir.filePath(QStringLiteral("preferences.ini"));
}
