#pragma once

#include <QJsonValue>
#include <QString>
#include <memory>

#include "core/logging/report_sink.h"
#include "local_server.h"
#include "support/prefs_fixture.h"

// A fresh preference store and the stand-in back end on a free port, with every service
// role (both environments) and the payment provider on its address, the console quiet
// and the logs captured in a memory sink.
class BackendFixture : public PrefsFixture {
public:
    // The request's query as it reached the server (keys in order, encoded).
    static QString rawQuery(const LocalRequest& r);
    // The request's JSON body; undefined when it has none.
    static QJsonValue bodyJson(const LocalRequest& r);

protected:
    void SetUp() override;
    void TearDown() override;

    const LocalRequest& lastRequest() const { return m_server->requests().last(); }

    const LogEntry* findLog(const QString& message) const;
    bool hasLog(const QString& message) const { return findLog(message) != nullptr; }
    int logCount(const QString& message) const;

    std::unique_ptr<LocalServer> m_server;
    MemoryReportSink* m_sink = nullptr;
};
