#pragma once

#include <QtQml/qqmlregistration.h>
#include "components/accessibility/window_event_watcher.h"

// Keeps the keyboard focus inside its parent item while active, as an open dialog or
// sheet must: Tab and Shift+Tab go round the controls inside the parent, skipping the
// rest of the window. The newest active trap of a window wins (dialogs over a sheet).
class FocusTrap : public WindowEventWatcher {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    explicit FocusTrap(QQuickItem* parent = nullptr);

    bool active() const { return m_active; }
    void setActive(bool active);

    // The item after (or before) `from` in the window's focus chain that lies inside
    // `scope`; nullptr when the scope holds none.
    static QQuickItem* nextInside(QQuickItem* scope, QQuickItem* from, bool forward);

Q_SIGNALS:
    void activeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_active = true;
};
