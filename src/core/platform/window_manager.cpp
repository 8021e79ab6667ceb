/*
 * Remembers the full-screen wish and applies it to the window once there is one.
 */
#include "core/platform/window_manager.h"

void WindowManager::attach(QWindow* window) {
    m_window = window;
    if (m_window) {
        // Applied for false as well, so attaching also shows the window in its normal state.
        setFullScreen(m_wantFullScreen);
    }
}

bool WindowManager::isFullScreen() const {
    if (!m_window) {
        return m_wantFullScreen;
    }
    return m_window->visibility() == QWindow::FullScreen;
}

void WindowManager::setFullScreen(bool fullScreen) {
    m_wantFullScreen = fullScreen;
    if (!m_window) {
        return;
    }
    if (fullScreen) {
        m_window->showFullScreen();
    } else {
        m_window->showNormal();
    }
}
