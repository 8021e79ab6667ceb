/*
 * Takes HTTP requests through a single handler: each is logged, then a failure rule may redirect
 * it, replace its route, change or delay the answer or cut the connection. Running a route is
 * framed by two looks at the store: the appointments and the audited resource are read before it,
 * and changes are published and audited only after a 2xx status. A rule's status and body are put
 * on after that, so they hide the route's result from the client without undoing what was stored.
 */
#include "local_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "route_table.h"

namespace {

void respond(QHttpServerResponder& responder, const LocalReply& reply) {
    const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
    // The overload with a header list takes no separate content type, so Content-Type goes into
    // the list beside Location.
    if (!reply.location.isEmpty()) {
        responder.write(reply.body,
                        {{QByteArrayLiteral("Content-Type"), reply.contentType},
                         {QByteArrayLiteral("Location"), reply.location}},
                        status);
        return;
    }
    responder.write(reply.body, reply.contentType, status);
}

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
        case QHttpServerRequest::Method::Get:
            return "GET";
        case QHttpServerRequest::Method::Post:
            return "POST";
        case QHttpServerRequest::Method::Put:
            return "PUT";
        case QHttpServerRequest::Method::Patch:
            return "PATCH";
        case QHttpServerRequest::Method::Delete:
            return "DELETE";
        case QHttpServerRequest::Method::Head:
            return "HEAD";
        case QHttpServerRequest::Method::Options:
            return "OPTIONS";
        default:
            return "OTHER";
    }
}

}  // namespace

LocalServer::LocalServer(LocalStore store, QObject* parent)
    : QObject(parent), m_store(std::move(store)), m_server(std::make_unique<QHttpServer>()) {
    // The members are passed, not the parameter: `store` has already been moved from.
    registerRoutes(m_router, m_store);
    // No route is registered on the QHttpServer itself, so its missing handler receives the
    // requests and m_router does the matching.
    m_server->setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            handle(request, std::move(responder));
        });
}

LocalServer::~LocalServer() = default;

void LocalServer::enablePasscodeGate() {
    // toObject() gives a copy, so the changed metadata has to be inserted into the shop again; its
    // other keys are kept.
    QJsonObject metadata = m_store.shop().value(QStringLiteral("metadata")).toObject();
    metadata.insert(QStringLiteral("isPasscodeEnabled"), true);
    m_store.shop().insert(QStringLiteral("metadata"), metadata);
}

quint16 LocalServer::listen(quint16 port) {
    m_port = m_server->listen(QHostAddress::LocalHost, port);
    return m_port;
}

QString LocalServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

LocalReply LocalServer::dispatch(const LocalRequest& req) {
    // Only the scheduling routes change appointments.
    const bool mutation = req.method != "GET" && req.method != "HEAD" &&
                          req.path.startsWith(QStringLiteral("/scheduling/"));
    // Has to be read before the route runs, as the comparison afterwards needs the old state.
    const QJsonArray appointmentsBefore = mutation ? m_realtime.snapshot() : QJsonArray();
    const std::optional<AuditRecorder::Pending> audited = m_audit.begin(req);
    LocalReply reply = m_router.dispatch(req).value_or(
        LocalReply::failure(404, QStringLiteral("No route for ") + QString::fromLatin1(req.method) +
                                     QLatin1Char(' ') + req.path));
    // Both checks look at the route's own status; a status named by a failure rule is put on
    // later, in handle(), and does not stop publishing or auditing.
    if (mutation && reply.status >= 200 && reply.status < 300) {
        m_realtime.publishChanges(appointmentsBefore);
    }
    if (audited && reply.status >= 200 && reply.status < 300) {
        m_audit.finish(*audited, req, reply);
    }
    return reply;
}

void LocalServer::handle(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    LocalRequest req;
    req.method = methodName(request.method());
    // Kept percent-encoded so that the router splits at the real slashes first and decodes the
    // pieces afterwards.
    req.path = request.url().path(QUrl::FullyEncoded);
    req.query = QUrlQuery(request.url());
    req.headers = request.headers();
    req.body = request.body();
    // Logged ahead of the failure rules, so redirected and dropped requests are in the list too.
    m_requests.append(req);
    // The routes read the query form-decoded: a '+' stands for a space (a plus sign arrives
    // as %2B); the log above keeps it as it came on the wire.
    req.query = QUrlQuery(
        request.url().query(QUrl::FullyEncoded).replace(QLatin1Char('+'), QStringLiteral("%20")));

    const std::optional<FailureRule> rule = m_failures.take(req.method, req.path);
    // A redirect is answered at once; the rule's delay, body and dropConnection play no part in
    // it.
    if (rule && !rule->redirectTo.isEmpty()) {
        LocalReply redirect = LocalReply::text("", rule->status != 0 ? rule->status : 302);
        redirect.location = rule->redirectTo.toUtf8();
        respond(responder, redirect);
        return;
    }
    LocalReply reply = rule && rule->skipRoute
                           ? LocalReply::failure(rule->status != 0 ? rule->status : 500, QString())
                           : dispatch(req);
    if (rule && rule->dropConnection) {
        if (QTcpSocket* socket = responder.socket()) {
            socket->disconnectFromHost();
        }
        return;
    }
    if (rule) {
        if (rule->status != 0) {
            reply.status = rule->status;
        }
        if (rule->malformedBody) {
            // The cut-off text wins over a body the rule may also carry.
            reply.body = "{\"statusCode\": 200, \"success\": tr";
        } else if (!rule->body.isNull()) {
            // isNull() tells a body that was never set from one set to empty: a default QByteArray
            // keeps the route's body, while "" replaces it with nothing.
            reply.body = rule->body;
        }
    }
    if (rule && rule->delayMs > 0) {
        // A client that gave up meanwhile has closed its connection: the late answer
        // then goes nowhere (writing it would touch the deleted socket).
        const QPointer<QTcpSocket> socket(responder.socket());
        // The responder can be moved but not copied, so a shared pointer keeps it alive until the
        // timer fires. The socket is fetched above because the responder is emptied by this move.
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        // The route has already run; only its answer waits, and the event loop goes on serving
        // other requests. With `this` as context the callback is not run once the server is
        // destroyed.
        QTimer::singleShot(rule->delayMs, this, [held, reply, socket] {
            if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                respond(*held, reply);
            }
        });
        return;
    }
    respond(responder, reply);
}
