#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>
#include <memory>

// A shown offscreen window and an engine prepared for the view components; load()
// builds a QML snippet (with "import Plumeo") into the window.
class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The snippet's root item, placed in the window; fails the test on QML errors.
    QQuickItem* load(const QByteArray& qml);
    // The item of this objectName under the loaded root (nullptr when absent).
    QQuickItem* item(const QString& objectName) const;
    QVariant prop(const char* objectName, const char* property) const;

    void click(QQuickItem* target);
    void typeInto(QQuickItem* input, const QString& keys);

    QQmlEngine& engine() { return *m_engine; }
    QQuickWindow& window() { return *m_window; }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};
