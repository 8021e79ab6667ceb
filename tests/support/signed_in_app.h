#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "core/logging/report_sink.h"
#include "core/storage/shared_pref_manager.h"
#include "local_server.h"
#include "main/plumeo_application.h"

class AppNavigator;
class DialogRequest;

// The application started offscreen against the stand-in back end, at a phone or tablet
// window size, with the OK dialogs it opens recorded by their message.
class SignedInApp : public ::testing::Test {
public:
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};

protected:
    void SetUp() override;
    void TearDown() override;

    void start(QSize size = kPhone);
    AppNavigator& navigator();
    QQuickWindow& window();
    std::unique_ptr<SharedPrefManager> prefs() const;

    // Waits for a visible item of that name.
    QQuickItem* waitItem(const QString& objectName, int timeoutMs = 5000);
    void tap(QQuickItem* item);
    // Focuses the text input inside a form field (or the input itself) and types.
    void type(QQuickItem* field, const QString& text);
    bool waitRoute(const QString& name, int timeoutMs = 5000);
    // Writes the window's picture (only when PLUMEO_AUTH_SHOTS names a folder).
    void shot(const QString& name);

    // Closes every dialog still open.
    void closeDialogs();

    const LogEntry* findLog(const QString& message) const;
    int logCount(const QString& message) const;

    // Settings start() adds to the service URLs ("group/key" and value).
    QHash<QString, QString> m_settings;
    std::unique_ptr<LocalServer> m_server;
    MemoryReportSink* m_reports = nullptr;
    std::unique_ptr<PlumeoApplication> m_app;
    QStringList m_dialogs;
    QTemporaryDir m_dir;
};
