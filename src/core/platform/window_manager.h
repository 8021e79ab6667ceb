#pragma once

#include <QPointer>
#include <QWindow>

// The desktop window: full screen on and off and its query. A wish made before the
// window exists is applied when the window is attached.
class WindowManager {
public:
    void attach(QWindow* window);
    QWindow* window() const { return m_window.data(); }

    bool isFullScreen() const;
    void setFullScreen(bool fullScreen);

private:
    QPointer<QWindow> m_window;
    bool m_wantFullScreen = false;
};
