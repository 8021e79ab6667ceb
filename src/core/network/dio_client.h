#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/network/completer.h"
#include "core/network/dio_response.h"
#include "core/network/interceptor.h"
#include "core/network/request_options.h"

class HttpCall;
class QNetworkAccessManager;

// The base options every request starts from.
struct BaseOptions {
    QString baseUrl;
    std::chrono::milliseconds connectTimeout{20000};
    std::chrono::milliseconds receiveTimeout{60000};
};

// The one HTTP client of the REST services: one QNetworkAccessManager, the base options
// and the interceptor chain. Server certificates are validated normally.
class DioClient : public QObject {
    Q_OBJECT
public:
    explicit DioClient(BaseOptions options = {}, QObject* parent = nullptr);
    ~DioClient() override;

    // Builds the shared client of the process once (session headers, token refresh,
    // console log) and returns it; later calls return the same client.
    static DioClient& setup();
    // The shared client, or nullptr before setup().
    static DioClient* shared();

    const BaseOptions& options() const { return m_options; }
    // The receive time-out of the requests made from now on.
    void setReceiveTimeout(std::chrono::milliseconds timeout) {
        m_options.receiveTimeout = timeout;
    }
    void addInterceptor(std::unique_ptr<Interceptor> interceptor);

    // Sends one request through the interceptors. Fails with DioException.
    QCoro::Task<DioResponse> fetch(RequestOptions options);

    // Options for a new request with the client's base URL and time-outs.
    RequestOptions newRequest(QByteArray method, QString path) const;

    // Aborts every request still on the network; each fails as cancelled.
    void cancelAll();
    // The session ended (sign-out): requests in flight are aborted and a token refresh
    // still running will not store its token.
    static void endSession();
    // Changes whenever a session ends.
    static quint64 sessionGeneration();

    int inFlightCount() const;

private:
    // Puts the request on the network; its answer or failure completes the result.
    Completer<DioResponse> start(RequestOptions options);

    BaseOptions m_options;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::vector<std::unique_ptr<Interceptor>> m_interceptors;
    QList<QPointer<HttpCall>> m_inFlight;
};
