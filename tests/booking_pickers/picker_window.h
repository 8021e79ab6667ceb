#pragma once

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <vector>

#include "support/prefs_fixture.h"
#include "utils/qml_dialog_host.h"

// A window with the root's dialog layer over a `content` item, the dialog host
// installed and the clock pinned; tests place QML snippets into it and tap.
class PickerWindow : public PrefsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void load(const QSize& size = QSize(1280, 800));
    QQuickItem* place(const QByteArray& qml);
    QQuickItem* item(const QString& objectName) const;
    bool click(const QString& objectName);
    void clickItem(QQuickItem* target);
    int openDialogs() const;
    void snap(const QString& name) const;

    QDateTime m_now;
    std::unique_ptr<QmlDialogHost> m_host;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    std::vector<std::unique_ptr<QQuickItem>> m_placed;
};
