#pragma once

#include <QStringList>
#include <memory>

#include "core/logging/report_sink.h"
#include "core/network/dio_client.h"
#include "local_server.h"
#include "support/prefs_fixture.h"

// A signed-in session against the in-process stand-in back end, the shared HTTP client,
// a memory report sink, the console captured, and recording sign-out / overlay hooks.
class HttpFixture : public PrefsFixture {
protected:
    static inline const QString kApiKey = QStringLiteral("KEY-SECRET-4242");
    static inline const QString kAccessToken = QStringLiteral("tok-SECRET-1111");
    static inline const QString kRefreshToken = QStringLiteral("ref-SECRET-2222");

    void SetUp() override;
    void TearDown() override;

    void signIn(bool withShop = true);
    // A request for the stand-in back end's test routes.
    RequestOptions request(const QByteArray& method, const QString& path) const;
    int countRequests(const QString& path) const;
    QList<LocalRequest> requestsTo(const QString& path) const;
    bool hasLog(const QString& message) const;
    const LogEntry* findLog(const QString& message) const;
    // Everything printed to the console since SetUp.
    static QString console();

    std::unique_ptr<LocalServer> m_server;
    DioClient* m_dio = nullptr;
    MemoryReportSink* m_sink = nullptr;
    int m_signOuts = 0;
    int m_dismisses = 0;
};
