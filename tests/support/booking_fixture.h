#pragma once

#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <memory>
#include <vector>

#include "support/backend_fixture.h"
#include "utils/qml_dialog_host.h"

// A dialog host that also records every toast.
class ToastRecordingHost : public QmlDialogHost {
public:
    using QmlDialogHost::QmlDialogHost;
    void showToast(ToastKind kind, const QString& text,
                   std::chrono::milliseconds duration) override {
        (kind == ToastKind::Failed ? failed : succeeded).append(text);
        QmlDialogHost::showToast(kind, text, duration);
    }
    QStringList failed;
    QStringList succeeded;
};

// The stand-in back end for the demo shop in America/Chicago, a dialog host recording
// toasts, the clock pinned, and (after load()) a window with the dialog layer over a
// `content` item.
class BookingFixture : public BackendFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void load(const QSize& size = QSize(1280, 800));
    QQuickItem* item(const QString& objectName) const;
    bool click(const QString& objectName);
    void clickItem(QQuickItem* target);
    int openDialogs() const;
    void snap(const QString& name) const;

    // Requests the stand-in saw with this method whose path starts with the prefix.
    QList<LocalRequest> requestsTo(const QByteArray& method, const QString& prefix) const;
    // Adds a record to a collection of the stand-in.
    void seed(const QString& collection, const QJsonObject& record);

    QDateTime m_now;
    std::unique_ptr<ToastRecordingHost> m_host;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QString m_previousZone;
};
