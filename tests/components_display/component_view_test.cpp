/*
 * Loads small QML snippets into a window and checks how the shared display components look and
 * react: highlighted text, separators, avatars, expanding sections, bars and folded text. The
 * fixture's load() builds the window, items are then found by objectName, and clicks or calls on
 * the window's own functions change their state. Tests that involve page navigation also install a
 * navigator, which TearDown() takes out of the global key again. The header colours run as a
 * parameterised test over two window sizes.
 */
#include <gtest/gtest.h>
#include "components/highlight_label.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "components/theme/theme.h"
#include "routes/app_navigator.h"
#include "support/qml_finder.h"
#include "support/window_fixture.h"

namespace {

// Loads a window holding the given QML items (imports included).
class ComponentViewTest : public ::testing::Test, public WindowFixture {
protected:
    void TearDown() override {
        closeWindow();
        // The fixture's navigator is destroyed after this method, so the global key must not go on
        // pointing to it. The comparison leaves a navigator installed by someone else in place.
        if (navigatorKey() == m_navigator.get()) {
            setNavigatorKey(nullptr);
        }
    }

    // The default size has a shortest side of 600, which counts as a tablet by the rule given at
    // the header cases below.
    void load(const QByteArray& body, const QSize& size = QSize(800, 600)) {
        ASSERT_TRUE(loadItems(body, size));
    }

    // Stays null except in tests that navigate. It lives in the fixture so that it outlasts the
    // window, which TearDown() closes first.
    std::unique_ptr<AppNavigator> m_navigator;
};

TEST_F(ComponentViewTest, HighlightedStretchesAreBlueAtFourteenPixels) {
    load(R"(Column {
        HightLightText { objectName: "matched"; text: "Anna Banana"; query: "an"; fontSize: 12 }
        HightLightText { objectName: "unmatched"; text: "Bea <b>"; query: "zz" }
    })");
    auto* matched = qobject_cast<HighlightLabel*>(
        findItem(item(QStringLiteral("matched")), QStringLiteral("hightLightLabel")));
    ASSERT_TRUE(matched);
    QStringList shown;
    // Joining the parts must give back the whole text, so plain stretches need a format range of
    // their own as well, in order and without gaps.
    for (const QTextLayout::FormatRange& f : matched->formats()) {
        const QString part = QStringLiteral("Anna Banana").mid(f.start, f.length);
        const bool blue = f.format.foreground().color().rgba() == HighlightLabel::kHighlightColor;
        // The item asks for 12 pixels, yet a match is drawn at 14 whatever size was set.
        EXPECT_EQ(f.format.font().pixelSize(), blue ? 14 : 12) << part.toStdString();
        shown.append(blue ? QStringLiteral("[%1]").arg(part) : part);
    }
    // Matching ignores case and does not overlap: "an" is found at positions 0, 6 and 8 of "Anna
    // Banana". The two neighbouring matches stay separate ranges instead of merging into one.
    EXPECT_EQ(shown.join(QString()), QStringLiteral("[An]na B[an][an]a"));
    // The wrapper is as large as its line.
    EXPECT_EQ(item(QStringLiteral("matched"))->width(), matched->implicitWidth());
    // Nothing matched: one plain line, markup characters shown as they are.
    auto* unmatched = qobject_cast<HighlightLabel*>(
        findItem(item(QStringLiteral("unmatched")), QStringLiteral("hightLightLabel")));
    ASSERT_TRUE(unmatched);
    EXPECT_FALSE(unmatched->highlighted());
    EXPECT_TRUE(unmatched->formats().isEmpty());
    // A text without a match is still a single span flagged as not highlighted, not an empty list.
    EXPECT_EQ(unmatched->spans(), (QList<HighlightSpan>{{QStringLiteral("Bea <b>"), false}}));
}

TEST_F(ComponentViewTest, SeparatorsGoOnlyBetweenChildren) {
    load(R"(
        Column {
            SeparatedColumn {
                objectName: "three"
                separator: Component { Rectangle { objectName: "line"; width: 50; height: 1 } }
                Text { text: "a" } Text { text: "b" } Text { text: "c" }
            }
            SeparatedColumn {
                separator: Component { Rectangle { objectName: "lonely"; width: 50; height: 1 } }
                Text { text: "only" }
            }
            SeparatedRow {
                separator: Component { Rectangle { objectName: "rowLine"; width: 1; height: 10 } }
            }
        })");
    // Three children have two gaps and so two separators. One child or none leaves no gap, and the
    // separator component is not created at all.
    EXPECT_EQ(items(QStringLiteral("line")).size(), 2);
    EXPECT_TRUE(items(QStringLiteral("lonely")).isEmpty());
    EXPECT_TRUE(items(QStringLiteral("rowLine")).isEmpty());
}

TEST_F(ComponentViewTest, AvatarWithoutAddressShowsTheFallbackAndImageTheErrorView) {
    load(R"(
        Column {
            AppAvatar {
                size: 40; avatar: ""
                fallback: Component { Text { objectName: "initials"; text: "AL" } }
            }
            AppAvatar { objectName: "plainAvatar"; size: 40; avatar: "" }
            AppInternetImage {
                width: 40; height: 40; url: ""
                errorView: Component { Rectangle { objectName: "brokenImage" } }
            }
            AppInternetImage { objectName: "plainImage"; width: 40; height: 40; url: "" }
        })");
    ASSERT_NE(item(QStringLiteral("initials")), nullptr);
    // The picture item exists even for an empty address, but stays hidden so that the fallback is
    // what shows.
    EXPECT_FALSE(item(QStringLiteral("appAvatarPicture"))->isVisible());
    EXPECT_NE(item(QStringLiteral("brokenImage")), nullptr);
    QQuickItem* plain = item(QStringLiteral("plainAvatar"));
    // The search starts at this avatar, because the snippet holds several components of the same
    // type whose inner items share their object names.
    EXPECT_TRUE(findItem(plain, QStringLiteral("appAvatarPerson"))->isVisible());
    // Without an error view of its own the image shows the default person picture.
    QQuickItem* plainImage = item(QStringLiteral("plainImage"));
    ASSERT_NE(findItem(plainImage, QStringLiteral("avatarDefault")), nullptr);
    EXPECT_TRUE(findItem(plainImage, QStringLiteral("avatarDefault"))->isVisible());
}

TEST_F(ComponentViewTest, ControllerExpandsAndCollapsesOnlyWhenNeeded) {
    load(R"(
        MyAnimationController { id: controller }
        property int changes: 0
        MyAnimationContainer {
            objectName: "section"
            width: 300
            controller: controller
            onChange: changes += 1
            title: Component { Text { text: "Title"; height: 30 } }
            body: Component { Text { objectName: "sectionBody"; text: "Body" } }
        }
        function expand() { controller.expand() }
        function collapse() { controller.collapse() }
    )");
    QQuickItem* section = item(QStringLiteral("section"));
    ASSERT_NE(section, nullptr);
    EXPECT_FALSE(section->property("expanded").toBool());
    // The snippet's functions become members of the window itself, so they are called there.
    // Collapsing a closed section must leave it closed; a toggle would open it here.
    QMetaObject::invokeMethod(m_window, "collapse");
    EXPECT_FALSE(section->property("expanded").toBool());
    QMetaObject::invokeMethod(m_window, "expand");
    EXPECT_TRUE(section->property("expanded").toBool());
    // A second call in a row must keep the section open, where a toggle would close it.
    QMetaObject::invokeMethod(m_window, "expand");
    EXPECT_TRUE(section->property("expanded").toBool());

    // With a given controller a tap only reports; the owner decides.
    clickItem(item(QStringLiteral("myAnimationContainerTitle")));
    EXPECT_TRUE(section->property("expanded").toBool());
    // The count covers the whole test: one change for the tap, and none for the three controller
    // calls before it.
    EXPECT_EQ(m_window->property("changes").toInt(), 1);
}

TEST_F(ComponentViewTest, OwnControllerFlipsOnTap) {
    load(R"(
        MyAnimationContainer {
            objectName: "section"
            width: 300
            title: Component { Text { text: "Title"; height: 30 } }
            body: Component { Text { text: "Body" } }
        })");
    QQuickItem* section = item(QStringLiteral("section"));
    // No controller is passed in, so the section uses its own and the tap changes the state
    // directly, unlike in the test above.
    clickItem(item(QStringLiteral("myAnimationContainerTitle")));
    EXPECT_TRUE(section->property("expanded").toBool());
    clickItem(item(QStringLiteral("myAnimationContainerTitle")));
    EXPECT_FALSE(section->property("expanded").toBool());
}

TEST_F(ComponentViewTest, AppBarBackWithoutActionClosesThePage) {
    m_navigator = std::make_unique<AppNavigator>();
    // The app bar is given no back action and falls back to this global navigator, so it has to be
    // set before the click.
    setNavigatorKey(m_navigator.get());
    m_navigator->pushNamed(QStringLiteral("/first"));
    m_navigator->pushNamed(QStringLiteral("/second"));
    ASSERT_EQ(m_navigator->depth(), 2);
    load(R"(MyAppBar { width: 400; title: "Staff" })");
    clickItem(item(QStringLiteral("myAppBarBack")));
    // With two pages pushed, exactly one is closed: the depth goes from 2 to 1.
    EXPECT_EQ(m_navigator->depth(), 1);
}

TEST_F(ComponentViewTest, ReadMoreFoldsByLengthAndFlipsOnTheLink) {
    load(R"(
        AppReadMoreText {
            objectName: "review"
            width: 400
            trimLength: 150
            text: "x".repeat(151)
        })");
    QQuickItem* review = item(QStringLiteral("review"));
    EXPECT_EQ(review->property("shownText").toString().size(), 150);
    QQuickItem* link = item(QStringLiteral("readMoreLink"));
    ASSERT_TRUE(link->isVisible());
    EXPECT_EQ(link->property("text").toString(), QStringLiteral("...more"));
    clickItem(link);
    // The unfolded text has its full 151 characters, and the same link item now offers the way
    // back.
    EXPECT_EQ(review->property("shownText").toString().size(), 151);
    EXPECT_EQ(link->property("text").toString(), QStringLiteral("\tless"));
}

// A window size together with the colours the two bars and the header title must have in it.
struct HeaderCase {
    QSize window;
    QColor appHeader;
    QColor dialogBar;
    QColor title;
};

class HeaderColoursTest : public ComponentViewTest,
                          public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderColoursTest, FollowTheDeviceClass) {
    const HeaderCase& c = GetParam();
    load(R"(
        Column {
            AppHeader { width: 380; title: "New appointment" }
            DialogBar { width: 380; title: "Choose Staff" }
        })",
         c.window);
    EXPECT_EQ(item(QStringLiteral("appHeader"))->property("color").value<QColor>(), c.appHeader);
    EXPECT_EQ(item(QStringLiteral("dialogBar"))->property("color").value<QColor>(), c.dialogBar);
    EXPECT_EQ(item(QStringLiteral("appHeaderTitle"))->property("color").value<QColor>(), c.title);
}

INSTANTIATE_TEST_SUITE_P(Devices, HeaderColoursTest,
                         ::testing::Values(
                             // The shortest side decides: 549 is a phone, 550 a tablet.
                             HeaderCase{QSize(549, 1000), theme::colour("accentStrong"),
                                        theme::colour("accentStrong"), Qt::white},
                             HeaderCase{QSize(550, 1000), QColor(0xF2, 0xF2, 0xF2), Qt::white,
                                        Qt::black}));

}  // namespace
