#pragma once

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "utils/qml_dialog_host.h"

// A window with the root's overlay layers (dialogs, toasts, the loading overlay) over a
// button, on a dialog host installed for DialogUtils.
class OverlayViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the window (tablet-sized unless resized before).
    void load(const QSize& size = QSize(1280, 800));

    QQuickItem* item(const QString& objectName) const;
    // Clicks the middle of the item with this objectName; false when there is none.
    bool click(const QString& objectName);
    void clickAt(const QPointF& scenePoint);
    // The text of a Text item found by objectName.
    QString textOf(const QString& objectName) const;
    int openDialogs() const;

    std::unique_ptr<QmlDialogHost> m_host;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};
