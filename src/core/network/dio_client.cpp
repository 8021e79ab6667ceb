/*
 * Sends requests through a chain of interceptors and keeps track of the calls still running so
 * that they can be cancelled together. fetch() completes the options, lets each interceptor change
 * them, starts an HttpCall and awaits its result, then passes the answer or the failure back
 * through the same chain. One shared client serves the process, and a session counter beside it
 * tells code that waited whether the session ended meanwhile.
 */
#include "core/network/dio_client.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <optional>

#include "core/network/auth_interceptor.h"
#include "core/network/console_log_interceptor.h"
#include "core/network/http_call.h"

namespace {

// A QPointer turns null when the client is destroyed with its parent, so shared() then gives null
// instead of a dangling address.
QPointer<DioClient>& sharedClient() {
    static QPointer<DioClient> client;
    return client;
}

quint64& generation() {
    static quint64 value = 0;
    return value;
}

}  // namespace

DioClient::DioClient(BaseOptions options, QObject* parent)
    : QObject(parent),
      m_options(std::move(options)),
      m_manager(std::make_unique<QNetworkAccessManager>()) {}

DioClient::~DioClient() {
    cancelAll();
    // Calls still registered are children of this object and fail as cancelled when
    // they are destroyed with it.
}

DioClient& DioClient::setup() {
    QPointer<DioClient>& client = sharedClient();
    if (!client) {
        // Owned by the application object: it lives for the process.
        client = new DioClient(BaseOptions{}, QCoreApplication::instance());
        // The order matters. The session headers are set before the console prints the request,
        // and a failure that AuthInterceptor turns into an answer never reaches the console's
        // onError().
        client->addInterceptor(std::make_unique<AuthInterceptor>(*client));
        client->addInterceptor(std::make_unique<ConsoleLogInterceptor>());
    }
    return *client;
}

DioClient* DioClient::shared() {
    return sharedClient().data();
}

void DioClient::addInterceptor(std::unique_ptr<Interceptor> interceptor) {
    m_interceptors.push_back(std::move(interceptor));
}

RequestOptions DioClient::newRequest(QByteArray method, QString path) const {
    RequestOptions options;
    options.method = std::move(method);
    options.baseUrl = m_options.baseUrl;
    options.path = std::move(path);
    options.connectTimeout = m_options.connectTimeout;
    options.receiveTimeout = m_options.receiveTimeout;
    return options;
}

QCoro::Task<DioResponse> DioClient::fetch(RequestOptions options) {
    if (!options.body.isNone() && options.contentType.isEmpty()) {
        options.contentType = "application/json";
    }
    if (!options.contentType.isEmpty()) {
        // Set before the interceptors run, so they see it among the headers.
        options.setHeader("content-type", options.contentType);
    }
    // The interceptors change headers only: the address is joined once, here.
    options.resolvedUri = options.uri();
    for (const auto& interceptor : m_interceptors) {
        interceptor->onRequest(options);
    }

    // A catch handler may not contain co_await, so the failure is kept here and handled after the
    // handler has ended.
    std::optional<DioException> failure;
    try {
        DioResponse response = co_await start(std::move(options));
        for (const auto& interceptor : m_interceptors) {
            interceptor->onResponse(response);
        }
        co_return response;
    } catch (const DioException& e) {
        failure = e;
    }
    for (const auto& interceptor : m_interceptors) {
        try {
            // The first interceptor to return an answer ends the chain, and that answer does not
            // pass through the onResponse() calls above. One that throws hands its exception to
            // the next.
            co_return co_await interceptor->onError(*failure);
        } catch (const DioException& e) {
            failure = e;
        }
    }
    throw *failure;
}

Completer<DioResponse> DioClient::start(RequestOptions options) {
    // Finished calls leave null pointers behind, which are dropped whenever a new call is added.
    m_inFlight.removeIf([](const QPointer<HttpCall>& call) { return call.isNull(); });
    auto* call = new HttpCall(*m_manager, std::move(options), this);
    m_inFlight.append(call);
    return call->result();
}

void DioClient::cancelAll() {
    // The list is emptied first, because cancelling can resume waiting code that starts new
    // requests. Those join the fresh list and neither disturb this loop nor get cancelled by it.
    const QList<QPointer<HttpCall>> calls = std::exchange(m_inFlight, {});
    for (const QPointer<HttpCall>& call : calls) {
        if (call) {
            call->cancel();
        }
    }
}

int DioClient::inFlightCount() const {
    int n = 0;
    for (const QPointer<HttpCall>& call : m_inFlight) {
        if (call) {
            ++n;
        }
    }
    return n;
}

void DioClient::endSession() {
    // Raised before cancelling, so code resumed by a cancelled call already sees the new number.
    ++generation();
    if (DioClient* client = shared()) {
        client->cancelAll();
    }
}

quint64 DioClient::sessionGeneration() {
    return generation();
}
