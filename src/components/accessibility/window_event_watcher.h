#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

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

private:
    void watch(QQuickWindow* window);

    QPointer<QQuickWindow> m_window;
};
