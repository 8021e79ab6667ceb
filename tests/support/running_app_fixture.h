#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "core/storage/shared_pref_manager.h"
#include "local_server.h"
#include "main/plumeo_application.h"

class AppNavigator;
class MemoryReportSink;

// The application started offscreen against the stand-in back end, signed in to the
// demo shop, with its toasts recorded. Tests open routes and drive the real pages.
class CustomerApp : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the app with a session of this role ("Admin" or "Staff"), a window of the
    // size; `store` changes the stand-in's data first.
    void start(const QString& role, QSize size = QSize(1280, 800),
               const std::function<void(LocalStore&)>& store = {});
    // Opens the main shell (the first route of the session).
    void openShell();

    AppNavigator& navigator() const;
    QQuickWindow& window() const;
    QQuickItem* item(const QString& objectName) const;
    // Waits for a visible item of that name.
    QQuickItem* waitItem(const QString& objectName, int timeoutMs = 5000) const;
    void clickItem(QQuickItem* target);
    bool click(const QString& objectName);
    // Focuses the field's input and types the text key by key.
    void typeInto(QQuickItem* field, const QString& text);
    QList<LocalRequest> requestsTo(const QByteArray& method, const QString& part) const;
    QStringList failedToasts() const;
    bool savePng(const QString& name) const;

    QTemporaryDir m_dir;
    std::unique_ptr<LocalServer> m_server;
    MemoryReportSink* m_reports = nullptr;
    std::unique_ptr<PlumeoApplication> m_app;
};
