#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "support/toast_recording_host.h"
#include "support/wait_until.h"

class QQmlComponent;

// What the application's root window holds around a view test's content; rootDocument()
// writes it as QML. The dialog layer ("dialogLayerUnderTest") is always there.
struct WindowLayers {
    QByteArray color = "white";
    // Property lines of the window's own, as in "property int taps: 0".
    QByteArray properties;
    // QML inside the window's "content" item, under the layers.
    QByteArray content;
    // The id of the item the dialog layer blurs behind a dialog; none when empty.
    QByteArray dialogBackdrop;
    // An item "pages" over the content, which placed snippets and pages fill.
    bool pages = false;
    bool toasts = false;
    // The loading overlay above everything.
    bool loading = false;
    // The page stack ("rootStack") and the transparent routes, driven by the window's
    // `navigator` as the application's root drives them.
    bool navigator = false;
    // Escape closes the top dialog or transparent route, as in the application.
    bool escapeKey = false;
};

// One offscreen window for view tests: an engine prepared as the application prepares its
// own, a root loaded at a given size (a phone test runs in a phone-sized window), QML
// snippets, files and pages placed in it, the item finder, clicks and keys. A fixture
// derives from it beside its ::testing::Test base and closes the window in its TearDown,
// before what the window's views use goes.
class WindowFixture {
public:
    WindowFixture() = default;
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

protected:
    static QByteArray rootDocument(const WindowLayers& layers);

    // A dialog host that records toasts, put on DialogUtils; the windows loaded after it
    // get it as their `host`.
    void installDialogHost();
    // Takes the host off DialogUtils and destroys it (after the window).
    void removeDialogHost();

    // Loads `document`, whose root is a Window, in a new engine at `size` with these
    // initial properties; an earlier window closes first. Records a failure and gives
    // false when the window does not load or show at that size.
    bool loadWindow(const QByteArray& document, QSize size, const QVariantMap& properties = {});
    // A plain window holding these QML items (QtQuick and Plumeo imported).
    bool loadItems(const QByteArray& items, QSize size, const QVariantMap& properties = {});
    // Gives the window the keyboard focus, as a window the user clicked into.
    bool activate();
    // Destroys the placed items, then the engine with its window.
    void closeWindow();

    // Builds a QML snippet (QtQuick and Plumeo imported) with these initial properties
    // into `parent` (placeParent() when null); it lives until the window closes.
    QQuickItem* place(const QByteArray& qml, const QVariantMap& properties = {},
                      QQuickItem* parent = nullptr);
    // A QML file's root item made the same way, filling its parent.
    QQuickItem* placeFile(const QUrl& file, const QVariantMap& properties = {},
                          QQuickItem* parent = nullptr);
    // The same as placeFile, the item owned by the caller.
    std::unique_ptr<QQuickItem> createFile(const QUrl& file, const QVariantMap& properties = {},
                                           QQuickItem* parent = nullptr);
    void clearPlaced();
    // Where placed items go: the window's "pages", else its "content", else its root item.
    QQuickItem* placeParent() const;

    QQmlEngine& engine() const { return *m_engine; }
    QQuickWindow& window() const { return *m_window; }

    // The first item of this objectName in the window (depth first), or nullptr.
    QQuickItem* item(const QString& objectName) const;
    QList<QQuickItem*> items(const QString& objectName) const;
    // The first visible item of this objectName under `root` (the window when null).
    QQuickItem* visibleItem(const QString& objectName, QQuickItem* root = nullptr) const;
    // The first visible item whose text is this text.
    QQuickItem* itemWithText(const QString& text) const;
    QString textOf(const QString& objectName) const;
    static QString textOf(QQuickItem* item);
    // The dialogs the root's dialog layer shows.
    int openDialogs() const;

    void clickAt(const QPointF& scenePoint);
    // A click in the middle of the item.
    void clickItem(QQuickItem* target);
    // Clicks the first visible item of this objectName; false when there is none.
    bool click(const QString& objectName);
    bool clickText(const QString& text);
    // Types into the focused item, key by key.
    void typeText(const QString& text);
    // Saves a picture of the window to `path`, making its folder.
    bool saveShot(const QString& path) const;

    std::unique_ptr<ToastRecordingHost> m_host;
    QQuickWindow* m_window = nullptr;
    // Grids and layouts place their items at polish time: when set, a click waits for it.
    bool m_polishBeforeClicks = false;

private:
    std::unique_ptr<QQuickItem> create(QQmlComponent& component, const QVariantMap& properties,
                                       QQuickItem* parent, bool fill);

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::vector<std::unique_ptr<QQuickItem>> m_placed;
};
