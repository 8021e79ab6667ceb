#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "core/network/interceptor.h"

class DioClient;

// Adds the session headers to every request and renews an expired session: a 401 or 403
// answer makes it fetch a new access token once, hold back every request that fails
// meanwhile, and send all of them again with the new token. Each request is refreshed
// and retried at most once. When no token can be had, the user is signed out.
class AuthInterceptor : public Interceptor {
public:
    explicit AuthInterceptor(DioClient& dio) : m_dio(&dio) {}

    void onRequest(RequestOptions& options) override;
    QCoro::Task<DioResponse> onError(DioException error) override;

    // Process-wide refresh state, for tests.
    static bool isRefreshing();
    static int queuedRetries();

    // Sets "Authorization", "X-Client-Id", "X-Tenant-Id" and "x-api-key" from the stored
    // session, or removes them when there is none.
    static void applySessionHeaders(RequestOptions& options);

    struct WaitingRetry;

private:
    // The session headers as last read from the store, and the store's stamp and API key
    // they were read with: rebuilt only when the session (or the key) changed.
    struct SessionHeaders {
        quint64 stamp = 0;
        QString apiKey;
        std::optional<QString> token;
        QList<std::pair<QByteArray, QByteArray>> headers;
    };
    void applyCachedSessionHeaders(RequestOptions& options);

    // The new access token, stored; none when the service gave none or the session
    // ended meanwhile.
    QCoro::Task<std::optional<QString>> refreshToken(quint64 generation);
    QCoro::Task<DioResponse> retry(RequestOptions failed);
    static QCoro::Task<> retryWaiting(AuthInterceptor* self, WaitingRetry waiting);

    DioClient* m_dio;
    std::optional<SessionHeaders> m_sessionHeaders;
};
