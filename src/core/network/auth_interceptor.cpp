/*
 * Puts the session headers on outgoing requests and answers a 401 or 403 by refreshing the access
 * token where needed and sending the request once more. The refresh flag and the waiting queue are
 * process-wide, so refusals that arrive during a refresh wait for its outcome instead of starting
 * their own. On success the queued requests and the one that began the refresh are retried with
 * the stored token; on failure they fail with the errors they first received, and the session is
 * signed out.
 */
#include "core/network/auth_interceptor.h"

#include <QJsonObject>
#include <stdexcept>

#include "constants/config.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/network/completer.h"
#include "core/network/dio_client.h"
#include "core/network/session_hooks.h"
#include "core/storage/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/storage/shared_pref_manager.h"

namespace {

const QByteArray kAuthorization = "Authorization";
const QByteArray kClientId = "X-Client-Id";
const QByteArray kTenantId = "X-Tenant-Id";
const QByteArray kApiKey = "x-api-key";

std::optional<QString> storedString(const QString& key) {
    if (!getIt().isRegistered<SharedPrefManager>()) {
        return std::nullopt;
    }
    return getIt().get<SharedPrefManager>()->getString(key);
}

std::optional<int> authStatus(const DioException& error) {
    const std::optional<int> status = error.statusCode();
    if (status && (*status == 401 || *status == 403)) {
        return status;
    }
    return std::nullopt;
}

}  // namespace

// A refused request parked during a refresh: what to send again, the error to report if the
// refresh fails, and the completer its caller awaits.
struct AuthInterceptor::WaitingRetry {
    RequestOptions options;
    DioException failure;
    Completer<DioResponse> completer;
};

namespace {

bool& refreshing() {
    static bool value = false;
    return value;
}

QList<AuthInterceptor::WaitingRetry>& retryQueue() {
    static QList<AuthInterceptor::WaitingRetry> queue;
    return queue;
}

// Every waiting request fails with the failure it received; the queue is emptied.
void failWaiting() {
    const QList<AuthInterceptor::WaitingRetry> queue = std::exchange(retryQueue(), {});
    for (const AuthInterceptor::WaitingRetry& waiting : queue) {
        Completer<DioResponse> completer = waiting.completer;
        completer.fail(std::make_exception_ptr(waiting.failure));
    }
}

}  // namespace

bool AuthInterceptor::isRefreshing() {
    return refreshing();
}

int AuthInterceptor::queuedRetries() {
    return static_cast<int>(retryQueue().size());
}

// Old headers are removed first so that a retry does not carry the replaced token. Without a
// stored token none of the four is set, the API key included. The token used is recorded in
// sentAccessToken, which onError later compares with the stored one.
void AuthInterceptor::applySessionHeaders(RequestOptions& options) {
    for (const QByteArray& name : {kAuthorization, kClientId, kTenantId, kApiKey}) {
        options.removeHeader(name);
    }
    const std::optional<QString> token = storedString(PrefKeys::accessToken);
    options.sentAccessToken = token;
    if (!token) {
        return;
    }
    options.setHeader(kAuthorization, QByteArrayLiteral("Bearer ") + token->toUtf8());
    if (const std::optional<QString> shopId = storedString(PrefKeys::shopId)) {
        options.setHeader(kClientId, shopId->toUtf8());
        options.setHeader(kTenantId, shopId->toUtf8());
    }
    const QString apiKey = Config::apiKey();
    if (!apiKey.isEmpty()) {
        options.setHeader(kApiKey, apiKey.toUtf8());
    }
}

// Reuses the last header set until the preference stamp or the API key changes.
void AuthInterceptor::applyCachedSessionHeaders(RequestOptions& options) {
    if (!getIt().isRegistered<SharedPrefManager>()) {
        m_sessionHeaders.reset();
        applySessionHeaders(options);
        return;
    }
    // Read before the values: if the stamp moves during the build, the next call finds a mismatch
    // and builds again.
    const quint64 stamp = PreferenceStore::changeStamp();
    const QString apiKey = Config::apiKey();
    if (!m_sessionHeaders || m_sessionHeaders->stamp != stamp ||
        m_sessionHeaders->apiKey != apiKey) {
        // Built on an empty request, so that only the session headers are kept.
        RequestOptions probe;
        applySessionHeaders(probe);
        m_sessionHeaders = SessionHeaders{stamp, apiKey, probe.sentAccessToken, probe.headers};
    }
    for (const QByteArray& name : {kAuthorization, kClientId, kTenantId, kApiKey}) {
        options.removeHeader(name);
    }
    options.sentAccessToken = m_sessionHeaders->token;
    for (const auto& [name, value] : m_sessionHeaders->headers) {
        options.setHeader(name, value);
    }
}

void AuthInterceptor::onRequest(RequestOptions& options) {
    applyCachedSessionHeaders(options);
}

QCoro::Task<DioResponse> AuthInterceptor::onError(DioException error) {
    const std::optional<int> status = authStatus(error);
    if (!status) {
        throw error;
    }
    const LogAttrs statusAttr{{QStringLiteral("http.status"), *status}};
    // This test must precede the queue check: a refused refresh call put in the queue would wait
    // for the refresh that is itself waiting for it.
    if (error.requestOptions().path.contains(QStringLiteral("auth/refresh-token"))) {
        logWarn(QStringLiteral("refresh-token rejected; forcing logout"), statusAttr);
        SessionHooks::forceSignOut();
        throw error;
    }
    // One refresh and retry per request: a retry that is refused again is final.
    if (error.requestOptions().isRetry) {
        throw error;
    }
    // Sent with a token that a refresh has replaced since: only the retry is needed.
    const std::optional<QString> current = storedString(PrefKeys::accessToken);
    const std::optional<QString>& sent = error.requestOptions().sentAccessToken;
    // For example, a request sent with token A is refused after B was stored: it is sent again
    // with B, and no second refresh starts.
    if (!refreshing() && sent && current && !current->isEmpty() && *sent != *current) {
        co_return co_await retry(error.requestOptions());
    }
    if (refreshing()) {
        Completer<DioResponse> completer;
        // The queue holds a copy of the completer while this coroutine awaits the original, so the
        // scheme relies on copies sharing one result.
        retryQueue().append(WaitingRetry{error.requestOptions(), error, completer});
        co_return co_await completer;
    }

    refreshing() = true;
    // Taken before the wait so that refreshToken can tell whether the session changed meanwhile.
    const quint64 generation = DioClient::sessionGeneration();
    std::optional<QString> token;
    bool threw = false;
    try {
        token = co_await refreshToken(generation);
    } catch (...) {
        // refreshToken turns failures of the call itself into std::nullopt; what it throws outside
        // its try block lands here. The logging stays in this handler because currentLoggedError
        // needs the exception being handled.
        threw = true;
        refreshing() = false;
        failWaiting();
        logError(QStringLiteral("auth token refresh threw; forcing logout"),
                 LogErrorArgs{currentLoggedError(), QString(), statusAttr});
    }
    if (threw) {
        SessionHooks::forceSignOut();
        throw error;
    }
    if (!token) {
        logWarn(QStringLiteral("auth token refresh returned null; forcing logout"), statusAttr);
        refreshing() = false;
        failWaiting();
        SessionHooks::forceSignOut();
        throw error;
    }

    logInfo(QStringLiteral("auth token refreshed"),
            {{QStringLiteral("http.status"), *status},
             {QStringLiteral("queued_retries"), static_cast<int>(retryQueue().size())}});
    const QList<WaitingRetry> waiting = std::exchange(retryQueue(), {});
    // Destroying a QCoro::Task does not stop its coroutine, so each retry runs on after its task
    // object goes out of scope.
    for (const WaitingRetry& entry : waiting) {
        // Started in queue order and not waited for; each completes its own caller.
        QCoro::Task<> started = retryWaiting(this, entry);
    }
    refreshing() = false;
    co_return co_await retry(error.requestOptions());
}

// The entry is taken by value so that it lives in the coroutine frame after the caller's loop
// ends. Exceptions go to the completer; otherwise the waiting caller would never resume.
QCoro::Task<> AuthInterceptor::retryWaiting(AuthInterceptor* self, WaitingRetry waiting) {
    try {
        waiting.completer.complete(co_await self->retry(waiting.options));
    } catch (...) {
        waiting.completer.fail(std::current_exception());
    }
}

QCoro::Task<DioResponse> AuthInterceptor::retry(RequestOptions failed) {
    // An exact copy of the original; onRequest renews the session headers.
    RequestOptions copy = std::move(failed);
    copy.isRetry = true;
    applyCachedSessionHeaders(copy);
    co_return co_await m_dio->fetch(std::move(copy));
}

QCoro::Task<std::optional<QString>> AuthInterceptor::refreshToken(quint64 generation) {
    const std::unique_ptr<SharedPrefManager> prefs = getIt().get<SharedPrefManager>();
    const std::optional<QString> stored = prefs->getString(PrefKeys::refreshToken);
    RequestOptions options = m_dio->newRequest("POST", QStringLiteral("/auth/refresh-token"));
    options.baseUrl = Config::baseAuthUrl();
    options.body = RequestBody::ofJson(
        QJsonObject{{QStringLiteral("refreshToken"), stored ? QJsonValue(*stored) : QJsonValue()}});
    try {
        const DioResponse response = co_await m_dio->fetch(std::move(options));
        if (response.isText || !response.data.isObject()) {
            // Caught by the handler below, so a malformed answer ends as a logged error and
            // std::nullopt.
            throw std::runtime_error("the refresh answer is not a JSON object");
        }
        const QJsonValue data = response.data.toObject().value(QStringLiteral("data"));
        // With an unusable token or a changed session nothing is stored, so a late answer cannot
        // overwrite the token of a newer session.
        if (!data.isString() || data.toString().isEmpty() ||
            generation != DioClient::sessionGeneration()) {
            co_return std::nullopt;
        }
        // The retries read the token from the preferences, not from the returned value, so it must
        // be stored before this returns.
        prefs->setString(PrefKeys::accessToken, data.toString());
        co_return data.toString();
    } catch (...) {
        logError(QStringLiteral("refresh-token endpoint failed"),
                 LogErrorArgs{currentLoggedError(), QString(), {}});
    }
    co_return std::nullopt;
}
