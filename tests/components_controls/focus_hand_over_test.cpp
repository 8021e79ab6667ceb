#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "components/accessibility/focus_reveal.h"
#include "components_controls/view_fixture.h"
#include "support/wait_until.h"
#include "utils/dialog_utils.h"

namespace {

// Each kind of thing that opens over a control (a page of the page stack, a panel
// loaded beside the content, a sheet shown over it, a dialog of the dialog layer) takes
// the focus to its first control, and gives it back to the opener when it closes.
class FocusHandOverTest : public ViewFixture {
protected:
    void SetUp() override {
        // The window with the application's dialog layer, on a host that opens its dialogs.
        installDialogHost();
        ASSERT_TRUE(loadWindow(rootDocument({}), QSize(480, 640)));
        ASSERT_TRUE(activate());
        ASSERT_TRUE(m_pages.isValid());
        write("OpenerPage.qml", R"(
            Item {
                property var route
                AppButton { objectName: "opener"; width: 100; height: 40; text: "Open" }
            })");
        write("OpenedPage.qml", R"(
            Item {
                property var route
                Column {
                    AppButton { objectName: "first"; width: 100; height: 40; text: "First" }
                    AppButton { width: 100; height: 40; text: "Second" }
                }
            })");
    }
    void TearDown() override {
        ViewFixture::TearDown();
        removeDialogHost();
    }

    QString url(const char* name) const {
        return QUrl::fromLocalFile(m_pages.filePath(QString::fromLatin1(name))).toString();
    }

    QQuickItem* focused() const { return window().activeFocusItem(); }
    bool focusOn(const char* name) const {
        return waitUntil([&] { return focused() != nullptr && focused() == visibleItem(name); });
    }

private:
    void write(const char* name, const QByteArray& body) {
        QFile file(m_pages.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nimport Plumeo\n" + body);
    }

    QTemporaryDir m_pages;
};

TEST_F(FocusHandOverTest, EachOpenedKindTakesTheFocusAndGivesItBack) {
    // The hosts hand the focus over as the application's do.
    const QByteArray opened = R"(
        Column {
            AppButton { objectName: "first"; width: 100; height: 40; text: "First" }
            AppButton { width: 100; height: 40; text: "Second" }
        })";
    struct Case {
        const char* kind;
        QByteArray qml;
    };
    const Case cases[] = {
        {"panel", R"(
            Item {
                width: 480; height: 640
                function open() { loader.active = true }
                function close() { loader.active = false }
                AppButton { objectName: "opener"; width: 100; height: 40; text: "Open" }
                Item {
                    y: 100; width: 300; height: 300
                    visible: loader.active
                    FocusHandOver { active: loader.status === Loader.Ready }
                    Loader { id: loader; active: false; sourceComponent: )" +
                      opened + R"( }
                }
            })"},
        {"sheet", R"(
            Item {
                width: 480; height: 640
                function open() { sheet.visible = true; sheet.forceActiveFocus() }
                function close() { sheet.visible = false }
                AppButton { objectName: "opener"; width: 100; height: 40; text: "Open" }
                FocusScope {
                    id: sheet
                    y: 100; width: 300; height: 300
                    visible: false
                    FocusTrap { active: sheet.visible }
                    FocusHandOver {}
                    )" +
                      opened + R"(
                }
            })"},
        {"made and destroyed", R"(
            Item {
                id: host
                width: 480; height: 640
                property Item made: null
                function open() { made = maker.createObject(host, { y: 100 }) }
                function close() { made.destroy() }
                AppButton { objectName: "opener"; width: 100; height: 40; text: "Open" }
                Component {
                    id: maker
                    Item {
                        width: 300; height: 300
                        FocusHandOver {}
                        )" + opened +
                                   R"(
                    }
                }
            })"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.kind);
        QQuickItem* root = load(row.qml);
        ASSERT_TRUE(root);
        item("opener")->forceActiveFocus();
        QMetaObject::invokeMethod(root, "open");
        EXPECT_TRUE(focusOn("first"));
        QTest::keyClick(&window(), Qt::Key_Tab);
        EXPECT_EQ(focused()->property("text").toString(), "Second");
        QMetaObject::invokeMethod(root, "close");
        // What destroy() leaves to the event loop (waitUntil's loop does not delete).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(focusOn("opener"));
    }
}

TEST_F(FocusHandOverTest, PagesOfThePageStackHandTheFocusOnAndBack) {
    QQuickItem* stack = load("PageStack { width: 480; height: 640 }");
    ASSERT_TRUE(stack);
    QMetaObject::invokeMethod(stack, "push", Q_ARG(QVariant, url("OpenerPage.qml")),
                              Q_ARG(QVariant, QVariant()));
    // The first page takes the focus to its control.
    ASSERT_TRUE(focusOn("opener"));
    QMetaObject::invokeMethod(stack, "push", Q_ARG(QVariant, url("OpenedPage.qml")),
                              Q_ARG(QVariant, QVariant()));
    EXPECT_TRUE(focusOn("first"));
    QMetaObject::invokeMethod(stack, "pop");
    EXPECT_TRUE(focusOn("opener"));

    // A page that replaces the one holding the opener hands the focus to itself.
    QMetaObject::invokeMethod(stack, "replace", Q_ARG(QVariant, url("OpenedPage.qml")),
                              Q_ARG(QVariant, QVariant()));
    EXPECT_TRUE(focusOn("first"));
}

TEST_F(FocusHandOverTest, DialogTakesTheFocusAndGivesItBack) {
    QQuickItem* root = load(R"(
        AppButton { objectName: "opener"; width: 100; height: 40; text: "Open" })");
    ASSERT_TRUE(root);
    root->forceActiveFocus();
    QCoro::Task<> task = DialogUtils::showOkDialog(QStringLiteral("Saved"));
    ASSERT_TRUE(waitUntil([&] { return item("okDialog") != nullptr; }));
    QQuickItem* dialog = item("okDialog");
    EXPECT_TRUE(waitUntil([&] { return focused() != nullptr && dialog->isAncestorOf(focused()); }));
    EXPECT_TRUE(focused()->activeFocusOnTab());
    ASSERT_TRUE(click("okDialogOk"));
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
    EXPECT_TRUE(focusOn("opener"));
}

// When what opened a closing item is gone or out of sight (destroyed, transparent, moved
// off the window), the focus goes to the newest item still open.
TEST_F(FocusHandOverTest, FocusGoesToTheNewestOpenItemWhenTheOpenerIsGoneOrOutOfSight) {
    const char* const ways[] = {"dropOpener", "fadeOpener", "moveOpenerAway"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        QQuickItem* root = load(R"(
            Item {
                width: 480; height: 640
                Loader {
                    id: openerHolder
                    sourceComponent: AppButton { objectName: "opener"; width: 100; height: 40; text: "Open" }
                }
                Item {
                    objectName: "below"
                    y: 50; width: 480; height: 100
                    FocusHandOver {}
                    AppButton { objectName: "belowFirst"; width: 100; height: 40; text: "Below" }
                }
                Item {
                    objectName: "above"
                    y: 200; width: 480; height: 100
                    visible: false
                    FocusHandOver {}
                    AppButton { objectName: "first"; width: 100; height: 40; text: "First" }
                }
                function dropOpener() { openerHolder.active = false }
                function fadeOpener() { openerHolder.opacity = 0 }
                function moveOpenerAway() { openerHolder.x = -500 }
            })");
        ASSERT_TRUE(root);
        ASSERT_TRUE(focusOn("belowFirst"));
        item("opener")->forceActiveFocus();
        item("above")->setVisible(true);
        ASSERT_TRUE(focusOn("first"));
        QMetaObject::invokeMethod(root, way);
        item("above")->setVisible(false);
        EXPECT_TRUE(focusOn("belowFirst"));
    }
}

// A control the keyboard moves to in a scrolled view is scrolled into sight, the least.
TEST_F(FocusHandOverTest, RevealScrollsTheLeastThatShowsTheItem) {
    QQuickItem* view = load(R"(
        Flickable {
            width: 200; height: 100
            contentWidth: 1000; contentHeight: 1000
            Rectangle { objectName: "box"; width: 50; height: 40 }
        })");
    ASSERT_TRUE(view);
    QQuickItem* box = item("box");
    struct Case {
        QPointF at;
        QPointF start;
        QPointF shown;
    };
    const Case cases[] = {
        {{20, 300}, {0, 0}, {0, 240}},     // below: its bottom edge at the view's
        {{20, 30}, {0, 200}, {0, 30}},     // above: its top at the view's
        {{500, 20}, {0, 0}, {350, 0}},     // to the right
        {{20, 30}, {0, 10}, {0, 10}},      // in sight: no move
        {{950, 960}, {0, 0}, {800, 900}},  // at the end: no further than the content
    };
    for (const Case& row : cases) {
        box->setPosition(row.at);
        view->setProperty("contentX", row.start.x());
        view->setProperty("contentY", row.start.y());
        FocusReveal::reveal(view, box);
        EXPECT_EQ(QPointF(view->property("contentX").toReal(), view->property("contentY").toReal()),
                  row.shown)
            << row.at.x() << "," << row.at.y();
    }
}

}  // namespace
