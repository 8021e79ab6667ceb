#pragma once

#include <QtQml/qqmlregistration.h>
#include <QEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <optional>

// An item that filters the events of the window it is shown in (its subclass's
// eventFilter), following it from window to window. Filters installed later run first, so
// the newest watcher of a window sees a key first.
class WindowEventWatcher : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit WindowEventWatcher(QQuickItem* parent = nullptr);
    ~WindowEventWatcher() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QQuickWindow* watchedWindow() const { return m_window; }
    // For a key press of Tab (true) or Shift+Tab / Backtab (false) without Control or Alt:
    // the direction it moves the focus; for any other event, none.
    static std::optional<bool> tabForward(const QEvent* event);

private:
    void watch(QQuickWindow* window);

    QPointer<QQuickWindow> m_window;
};
