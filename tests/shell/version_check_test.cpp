/*
 * Runs the cubit's version check against a replaceable source of the latest version and observes
 * it from outside, through the stored time of the last prompt and the captured log reports. Each
 * step publishes an answer, runs the check to its end, then reads those two traces. The cubit is
 * kept across the steps of a test, so what an earlier check stored affects the later ones.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "app/app_cubit.h"
#include "core/storage/preference_keys.h"
#include "support/captured_reports.h"
#include "support/coro_wait.h"
#include "support/prefs_fixture.h"

namespace {

class VersionCheck : public PrefsFixture {
protected:
    void publish(std::optional<QString> version, bool fail = false) {
        // The captures live in the lambda object and not in the coroutine's frame, so the source
        // must not be replaced while a task it started is still running. The tests finish each
        // check before publishing again.
        m_cubit.setLatestVersionSource([version, fail]() -> QCoro::Task<std::optional<AppVersion>> {
            if (fail) {
                throw std::runtime_error("gateway down");
            }
            if (!version) {
                co_return std::nullopt;
            }
            co_return AppVersion{*version};
        });
    }
    std::optional<QString> lastPrompt() const {
        return prefs()->getString(PrefKeys::updateAlertAtTime);
    }
    bool logged(const char* message) const {
        return m_reports.logged(QString::fromLatin1(message));
    }

    // Declared before the cubit, so it is built first and destroyed last and can catch reports
    // during the cubit's whole life.
    CapturedReports m_reports;
    AppCubit m_cubit;
};

TEST_F(VersionCheck, NewerVersionPromptsOncePerCalendarDay) {
    publish(QStringLiteral("99.0.0"));
    runTask(m_cubit.getAppVersion());
    const auto first = lastPrompt();
    ASSERT_TRUE(first.has_value());

    runTask(m_cubit.getAppVersion());
    EXPECT_EQ(lastPrompt(), first);  // no second prompt today

    // The first check after midnight prompts again.
    const QString yesterday = QDateTime::currentDateTime().addDays(-1).toString(Qt::ISODateWithMs);
    // Moving the stored time back one day stands for midnight passing, without touching the clock.
    prefs()->setString(PrefKeys::updateAlertAtTime, yesterday);
    runTask(m_cubit.getAppVersion());
    EXPECT_NE(lastPrompt(), yesterday);
    // Without a navigator the dialog cannot show: logged, and it still counts as the day's.
    EXPECT_TRUE(logged("app checkUpdate failed"));
}

TEST_F(VersionCheck, NothingForTheSameVersionNoDataOrFailures) {
    publish(QStringLiteral("0.0.1"));
    runTask(m_cubit.getAppVersion());
    publish(std::nullopt);
    runTask(m_cubit.getAppVersion());
    EXPECT_FALSE(lastPrompt().has_value());

    // A version that cannot be parsed is logged under checkUpdate, while a source that throws is
    // logged under getVersion; neither stores a prompt time.
    publish(QStringLiteral("not a version"));
    runTask(m_cubit.getAppVersion());
    EXPECT_TRUE(logged("app checkUpdate failed"));
    publish(QString(), true);
    runTask(m_cubit.getAppVersion());
    EXPECT_TRUE(logged("app getVersion failed"));
    EXPECT_FALSE(lastPrompt().has_value());
}

}  // namespace
