/*
 * Builds small QML windows for component tests and offers the means to fill, search and click
 * them. A test usually installs the dialog host first, then loads a document, often one assembled
 * by rootDocument(), and places further items in it. The engine owns the window, while placed
 * items belong to the fixture or to the caller of createFile(). Those items must go before the
 * engine, which closeWindow() ensures for its own list. Lookups return null when nothing matches,
 * and most helpers that act on the window need it loaded.
 */
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <QtQuickTest/quicktest.h>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QTest>
#include <algorithm>

#include "components/ui_kit_setup.h"
#include "support/qml_finder.h"
#include "utils/dialog_utils.h"

namespace {

const QByteArray kImports = "import QtQuick\nimport Plumeo\n";

// What the application's root does with its navigator's commands.
const QByteArray kNavigatorCommands = R"(
    Connections {
        target: window.navigator
        function onPushed(page) { stack.push(page.pageUrl, page) }
        function onReplaced(page) { stack.replace(page.pageUrl, page) }
        function onResetTo(page) { stack.clear(); stack.push(page.pageUrl, page) }
        function onPopped() { stack.pop() }
    }
)";

// Dialogs are listed before transparent routes. The id "routes" exists only when the navigator
// layer is on, so the escape key option needs the navigator option too.
const QByteArray kEscapeKey = R"(
    Shortcut {
        sequences: [StandardKey.Cancel]
        context: Qt.ApplicationShortcut
        onActivated: EscapeKey.dispatch([dialogs, routes])
    }
)";

}  // namespace

WindowFixture::~WindowFixture() {
    // The window holds a pointer to the host, so it closes first.
    closeWindow();
    removeDialogHost();
}

// The result is QML source for loadWindow(). The properties, content and backdrop texts are pasted
// in unchanged, so they must be valid QML where they land and may use the ids declared here.
QByteArray WindowFixture::rootDocument(const WindowLayers& layers) {
    QByteArray qml =
        kImports + "\nWindow {\n    id: window\n    property QmlDialogHost host: null\n";
    if (layers.navigator) {
        qml += "    property AppNavigator navigator: null\n";
    }
    qml += layers.properties + "\n    visible: true\n    color: \"" + layers.color + "\"\n";
    qml +=
        "    Item {\n        id: content\n        objectName: \"content\"\n"
        "        anchors.fill: parent\n";
    // Siblings with equal z are drawn in the order written: the page stack lies lowest, then the
    // test's content, pages and transparent routes. Dialogs at z 10 and toasts at z 11 stay above
    // them.
    if (layers.navigator) {
        qml += "        PageStack { id: stack; objectName: \"rootStack\"; anchors.fill: parent }\n";
    }
    qml += layers.content + "\n";
    if (layers.pages) {
        qml += "        Item { objectName: \"pages\"; anchors.fill: parent }\n";
    }
    if (layers.navigator) {
        qml +=
            "        TransparentRouteLayer { id: routes; anchors.fill: parent; "
            "navigator: window.navigator }\n";
    }
    qml +=
        "        DialogLayer { id: dialogs; objectName: \"dialogLayerUnderTest\"; "
        "anchors.fill: parent; host: window.host; z: 10";
    if (!layers.dialogBackdrop.isEmpty()) {
        qml += "; backdrop: " + layers.dialogBackdrop;
    }
    qml += " }\n";
    if (layers.toasts) {
        qml += "        ToastLayer { anchors.fill: parent; host: window.host; z: 11 }\n";
    }
    // Closes the content item. The loading layer is its sibling, not its child, and uses it as the
    // backdrop.
    qml += "    }\n";
    if (layers.loading) {
        qml += "    AnimationLoadingWidget { anchors.fill: parent; backdrop: content }\n";
    }
    if (layers.escapeKey) {
        qml += kEscapeKey;
    }
    if (layers.navigator) {
        qml += kNavigatorCommands;
    }
    return qml + "}\n";
}

void WindowFixture::installDialogHost() {
    // The callback reads m_window when it is called, so the host can be installed before a window
    // exists and follows later reloads.
    m_host = std::make_unique<ToastRecordingHost>([this]() -> QWindow* { return m_window; });
    DialogUtils::setHost(m_host.get());
}

void WindowFixture::removeDialogHost() {
    if (m_host) {
        // DialogUtils lets go of the host before it is destroyed; a second call finds no host and
        // does nothing.
        DialogUtils::setHost(nullptr);
        m_host.reset();
    }
}

bool WindowFixture::loadWindow(const QByteArray& document, QSize size,
                               const QVariantMap& properties) {
    // Loading again replaces the previous window, along with everything placed in it.
    closeWindow();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    installUiKit(*m_engine);
    QVariantMap initial = properties;
    initial.insert(QStringLiteral("width"), size.width());
    initial.insert(QStringLiteral("height"), size.height());
    // The document must declare a host property to receive this; rootDocument() does.
    if (m_host) {
        initial.insert(QStringLiteral("host"), QVariant::fromValue(m_host.get()));
    }
    // Set before loading, since initial properties are applied while the root object is created.
    m_engine->setInitialProperties(initial);
    m_engine->loadData(document);
    if (m_engine->rootObjects().isEmpty()) {
        ADD_FAILURE() << "the window did not load";
        return false;
    }
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    // A root that is not a window gives null here. Waiting for exposure matters because clicks and
    // grabs need a window on screen.
    if (!m_window || !QTest::qWaitForWindowExposed(m_window)) {
        ADD_FAILURE() << "the window did not show";
        return false;
    }
    // The layout follows the window: a phone test runs in a phone-sized one.
    if (m_window->size() != size) {
        ADD_FAILURE() << "the window shows at " << m_window->width() << "x" << m_window->height();
        return false;
    }
    return true;
}

// For tests that need no layers: the items sit directly in a plain window.
bool WindowFixture::loadItems(const QByteArray& items, QSize size, const QVariantMap& properties) {
    return loadWindow(kImports + "Window {\n    visible: true\n" + items + "\n}\n", size,
                      properties);
}

bool WindowFixture::activate() {
    // Activation is only a request, so the wait decides the result. Key events and active focus
    // depend on it.
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window);
}

void WindowFixture::closeWindow() {
    // Placed items were created by this engine and so are deleted ahead of it. The window pointer
    // is cleared because the engine deletes the window.
    clearPlaced();
    m_window = nullptr;
    m_engine.reset();
}

QQuickItem* WindowFixture::place(const QByteArray& qml, const QVariantMap& properties,
                                 QQuickItem* parent) {
    QQmlComponent component(m_engine.get());
    // Source given as text has no location of its own; this made-up URL supplies one for error
    // messages and relative paths.
    component.setData(kImports + qml, QUrl(QStringLiteral("file:///placed.qml")));
    // Passing false keeps the size the item gives itself, whereas createFile() stretches it over
    // its parent.
    std::unique_ptr<QQuickItem> placed = create(component, properties, parent, false);
    return placed ? m_placed.emplace_back(std::move(placed)).get() : nullptr;
}

QQuickItem* WindowFixture::placeFile(const QUrl& file, const QVariantMap& properties,
                                     QQuickItem* parent) {
    // Same as createFile(), except that the fixture keeps the item until clearPlaced() or
    // closeWindow().
    std::unique_ptr<QQuickItem> placed = createFile(file, properties, parent);
    return placed ? m_placed.emplace_back(std::move(placed)).get() : nullptr;
}

std::unique_ptr<QQuickItem> WindowFixture::createFile(const QUrl& file,
                                                      const QVariantMap& properties,
                                                      QQuickItem* parent) {
    QQmlComponent component(m_engine.get(), file);
    return create(component, properties, parent, true);
}

std::unique_ptr<QQuickItem> WindowFixture::create(QQmlComponent& component,
                                                  const QVariantMap& properties, QQuickItem* parent,
                                                  bool fill) {
    // Held as a plain object first, so a root that is not an item is still deleted on the failure
    // path.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    auto* made = qobject_cast<QQuickItem*>(object.get());
    if (!made) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    // Ownership moves from the object pointer to the item pointer; the release on the next line
    // keeps it from being deleted twice.
    std::unique_ptr<QQuickItem> placed(made);
    object.release();
    QQuickItem* into = parent ? parent : placeParent();
    // This sets the visual parent only. The returned pointer stays the owner, and dropping it
    // removes the item from the scene.
    placed->setParentItem(into);
    if (fill) {
        placed->setSize(into->size());
    }
    // Lets events queued by creation run before the test looks at the item.
    QCoreApplication::processEvents();
    return placed;
}

void WindowFixture::clearPlaced() {
    m_placed.clear();
}

QQuickItem* WindowFixture::placeParent() const {
    // Prefers the pages layer, then the content item, and falls back to the window's root item for
    // documents with neither.
    if (QQuickItem* pages = item(QStringLiteral("pages"))) {
        return pages;
    }
    if (QQuickItem* content = item(QStringLiteral("content"))) {
        return content;
    }
    return m_window->contentItem();
}

QQuickItem* WindowFixture::item(const QString& objectName) const {
    return m_window ? findItem(m_window, objectName) : nullptr;
}

QList<QQuickItem*> WindowFixture::items(const QString& objectName) const {
    return m_window ? findItems(m_window, objectName) : QList<QQuickItem*>();
}

QQuickItem* WindowFixture::visibleItem(const QString& objectName, QQuickItem* root) const {
    const QList<QQuickItem*> found = root ? findItems(root, objectName) : items(objectName);
    const auto shown = std::find_if(found.cbegin(), found.cend(),
                                    [](const QQuickItem* i) { return i->isVisible(); });
    return shown == found.cend() ? nullptr : *shown;
}

// Searches depth first through visible items, comparing the whole text. A hidden item is skipped
// with its entire subtree.
QQuickItem* WindowFixture::itemWithText(const QString& text) const {
    QList<QQuickItem*> stack{m_window->contentItem()};
    while (!stack.isEmpty()) {
        QQuickItem* i = stack.takeLast();
        if (!i->isVisible()) {
            continue;
        }
        if (textOf(i) == text) {
            return i;
        }
        const QList<QQuickItem*> children = i->childItems();
        // Children are pushed in reverse because the last entry is taken first: for A, B, C the
        // stack receives C, B, A and A is visited next.
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            stack.append(*it);
        }
    }
    return nullptr;
}

QString WindowFixture::textOf(const QString& objectName) const {
    return textOf(item(objectName));
}

QString WindowFixture::textOf(QQuickItem* item) {
    // A null item and an item without a text property both give an empty string, so the two cannot
    // be told apart here.
    return item ? item->property("text").toString() : QString();
}

int WindowFixture::openDialogs() const {
    QQuickItem* layer = item(QStringLiteral("dialogLayerUnderTest"));
    // -1 means the window has no dialog layer, as opposed to 0 for a layer with nothing open.
    return layer ? layer->property("openCount").toInt() : -1;
}

void WindowFixture::clickAt(const QPointF& scenePoint) {
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
    // Handlers may queue further work, which runs before the test checks the outcome.
    QCoreApplication::processEvents();
}

void WindowFixture::clickItem(QQuickItem* target) {
    if (!target) {
        ADD_FAILURE() << "nothing to click";
        return;
    }
    // Optional, because the wait is useful only where layouts may still move the target.
    if (m_polishBeforeClicks) {
        // Where the item will be drawn, once laid out.
        QQuickTest::qWaitForPolish(m_window);
    }
    clickAt(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
}

bool WindowFixture::click(const QString& objectName) {
    // Looks once without waiting, so the item must already be there; otherwise the result is false
    // and no failure is recorded.
    QQuickItem* target = visibleItem(objectName);
    if (!target) {
        return false;
    }
    clickItem(target);
    return true;
}

bool WindowFixture::clickText(const QString& text) {
    QQuickItem* target = itemWithText(text);
    if (!target) {
        return false;
    }
    clickItem(target);
    return true;
}

void WindowFixture::typeText(const QString& text) {
    for (const QChar key : text) {
        // Sent to the focused item, so focus a field first and keep the text within Latin-1.
        QTest::keyClick(m_window, key.toLatin1());
    }
    QCoreApplication::processEvents();
}

bool WindowFixture::saveShot(const QString& path) const {
    // Saving an image does not create missing folders, so the path is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return m_window->grabWindow().save(path);
}
