#include "main/web_view_setup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QQuickWindow>

// What the web view's own initialisation sets for its browser-engine back end, without
// linking the web view library: that library loads the whole browser engine as soon
// as the application object exists, which would delay the first frame. The engine is
// loaded with the first page instead.
void prepareWebView() {
    // The engine shares its graphics contexts with the scene graph and draws through
    // OpenGL; a software scene graph chosen by QT_QUICK_BACKEND still wins.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    }
}

void relaxWebViewSandboxForRoot() {
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}
