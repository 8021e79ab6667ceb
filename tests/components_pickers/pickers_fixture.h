#pragma once

#include <QQuickItem>
#include <memory>

#include "core/logging/report_sink.h"
#include "local_server.h"
#include "support/prefs_fixture.h"
#include "support/window_fixture.h"

// A fresh preference store, the stand-in back end with the authentication client on
// the locator pointing at it, a memory log sink, and (after load()) a window with the
// root's dialog, toast and loading layers over a `content` item that tests fill.
class PickersFixture : public PrefsFixture, public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void load(const QSize& size = QSize(1280, 800));
    bool hasLog(const QString& message) const;
    // The requests the stand-in saw with this method whose path starts with the prefix.
    QList<LocalRequest> requestsTo(const QByteArray& method, const QString& prefix) const;

    std::unique_ptr<LocalServer> m_server;
    MemoryReportSink* m_sink = nullptr;
};
