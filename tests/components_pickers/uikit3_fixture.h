#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <memory>

#include "core/logging/report_sink.h"
#include "local_server.h"
#include "support/prefs_fixture.h"
#include "utils/qml_dialog_host.h"

// A dialog host that also records every toast.
class RecordingHost : public QmlDialogHost {
public:
    using QmlDialogHost::QmlDialogHost;
    void showToast(ToastKind kind, const QString& text,
                   std::chrono::milliseconds duration) override {
        (kind == ToastKind::Failed    ? failed
         : kind == ToastKind::Success ? succeeded
                                      : plain)
            .append(text);
        QmlDialogHost::showToast(kind, text, duration);
    }
    QStringList failed;
    QStringList succeeded;
    QStringList plain;
};

// A fresh preference store, the stand-in back end with the authentication client on
// the locator pointing at it, a memory log sink, and (after load()) a window with the
// root's dialog, toast and loading layers over a `content` item that tests fill.
class Uikit3Fixture : public PrefsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void load(const QSize& size = QSize(1280, 800));
    // Builds a QML snippet (with "import Plumeo") into the window's content item.
    QQuickItem* place(const QByteArray& qml);

    QQuickItem* item(const QString& objectName) const;
    bool click(const QString& objectName);
    void clickAt(const QPointF& scenePoint);
    void clickItem(QQuickItem* target);
    // Types into the focused item, key by key.
    void typeText(const QString& text);
    int openDialogs() const;
    bool hasLog(const QString& message) const;
    // The requests the stand-in saw with this method whose path starts with the prefix.
    QList<LocalRequest> requestsTo(const QByteArray& method, const QString& prefix) const;

    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<RecordingHost> m_host;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    MemoryReportSink* m_sink = nullptr;
    std::vector<std::unique_ptr<QQuickItem>> m_placed;
};
