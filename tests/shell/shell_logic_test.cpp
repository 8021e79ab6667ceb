/*
 * Checks the decision logic of the app's shell by plain calls with fixed inputs: which tabs a role
 * gets, how an unread count is shown, how version strings are ordered, and when that order calls
 * for an update. Pairs such as 1.2.9 and 1.2.10 appear both in the comparison table and in the
 * update check, so a failure in both points at the comparison. The last test swaps the static URL
 * opener for a recorder and clears it before looking at what was recorded.
 */
#include <gtest/gtest.h>

#include "app/app_cubit.h"
#include "screens/main_shell/main_shell_model.h"
#include "utils/semantic_version.h"

namespace {

using T = AppBottomBarEnum;

TEST(MainShellTabs, PagesTestReadOnlyFirstAndTheBarTestsTheRole) {
    // Order matters here, not just membership: a full admin's pages begin with the calendar while
    // the bar begins with customers, so an index into one list does not name the same tab in the
    // other.
    EXPECT_EQ(MainShellModel::typesFor(false, QStringLiteral("Admin")),
              (QList<T>{T::calendar, T::customers, T::activity, T::chat, T::settings}));
    EXPECT_EQ(MainShellModel::typesFor(false, QStringLiteral("Staff")),
              (QList<T>{T::activity, T::calendar, T::settings}));
    EXPECT_EQ(MainShellModel::typesFor(true, QStringLiteral("Staff")),
              (QList<T>{T::activity, T::calendar, T::chat, T::settings}));
    EXPECT_EQ(MainShellModel::barItemsFor(false, QStringLiteral("Admin")),
              (QList<T>{T::customers, T::activity, T::calendar, T::chat, T::settings}));
    // A read-only staff user has a chat page but no chat item in the bar.
    EXPECT_EQ(MainShellModel::barItemsFor(true, QStringLiteral("Staff")),
              (QList<T>{T::activity, T::calendar, T::settings}));
    // With the flag set an admin loses customers but keeps chat, so in the bar the role decides
    // about chat.
    EXPECT_EQ(MainShellModel::barItemsFor(true, QStringLiteral("Admin")),
              (QList<T>{T::activity, T::calendar, T::chat, T::settings}));
}

TEST(MainShellTabs, UnreadBadge) {
    // The limit lies between 99 and 100: 99 is still written out, while 100 and 2500 share "+99".
    // A negative count gives the same text as zero.
    const std::pair<int, const char*> cases[] = {{-1, ""},   {0, ""},      {1, "1"},
                                                 {99, "99"}, {100, "+99"}, {2500, "+99"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(MainShellModel::badgeTextFor(count), QString::fromLatin1(text)) << count;
    }
}

TEST(SemanticVersion, Precedence) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Parts compare as numbers, so 10 beats 9 where text order would say otherwise. A missing
    // third part counts as zero, and build data and a fourth number do not affect the result.
    const Case cases[] = {
        {"1.2.9", "1.2.10", -1},
        {"1.2.10", "1.2.9", 1},
        {"1.2", "1.2.0", 0},
        {"1.3.0-beta", "1.3.0", -1},
        {"1.2.9", "1.3.0-beta", -1},
        {"1.0.0-alpha", "1.0.0-alpha.1", -1},
        {"1.0.0-alpha.1", "1.0.0-alpha.beta", -1},
        {"1.0.0-beta.2", "1.0.0-beta.11", -1},
        {"1.0.0+build.7", "1.0.0", 0},
        {"2.0.0.5", "2.0.0", 0},
    };
    for (const Case& c : cases) {
        const auto a = SemanticVersion::parse(QString::fromLatin1(c.a));
        const auto b = SemanticVersion::parse(QString::fromLatin1(c.b));
        // Both optionals are dereferenced next, so a failed parse has to end the test here.
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(SemanticVersion::compare(*a, *b), c.expected) << c.a << " vs " << c.b;
    }
    EXPECT_FALSE(SemanticVersion::parse(QString()).has_value());
    EXPECT_FALSE(SemanticVersion::parse(QStringLiteral("latest")).has_value());
}

TEST(AppCubit, CheckAppVersion) {
    const auto latest = [](const char* v) { return AppVersion{QString::fromLatin1(v)}; };
    EXPECT_EQ(AppCubit::checkAppVersion(QStringLiteral("1.2.9"), latest("1.2.10")),
              AppVersionUpdateType::optional);
    EXPECT_EQ(AppCubit::checkAppVersion(QStringLiteral("1.2.9"), latest("1.2.9")),
              AppVersionUpdateType::none);
    EXPECT_EQ(AppCubit::checkAppVersion(QStringLiteral("1.2.9"), latest("1.3.0-beta")),
              AppVersionUpdateType::optional);
    // A pre-release ranks below its own release, so an installed 1.3.0 is not offered 1.3.0-beta.
    EXPECT_EQ(AppCubit::checkAppVersion(QStringLiteral("1.3.0"), latest("1.3.0-beta")),
              AppVersionUpdateType::none);
    EXPECT_THROW(AppCubit::checkAppVersion(QStringLiteral("1.3.0"), AppVersion{}),
                 std::invalid_argument);
}

}  // namespace

#include "utils/url_opener.h"

namespace {

TEST(UrlOpener, GoesThroughTheReplaceableOpener) {
    QList<QUrl> opened;
    // The recorder holds a reference to a local list, so it has to be removed before this test
    // returns; the ASSERT, which can return early, comes after the removal.
    UrlOpener::setOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    EXPECT_TRUE(UrlOpener::open(QUrl(QStringLiteral("https://dl.example/setup.exe"))));
    EXPECT_FALSE(UrlOpener::open(QUrl()));
    UrlOpener::setOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().host(), QStringLiteral("dl.example"));
}

}  // namespace
