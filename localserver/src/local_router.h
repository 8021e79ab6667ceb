#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "local_reply.h"
#include "local_request.h"

// Maps verb and path to a handler. Patterns are paths whose "{name}" pieces match one
// path segment each: "/scheduling/v3/scheduling/appointments/{id}".
class LocalRouter {
public:
    using Handler = std::function<LocalReply(const LocalRequest&)>;

    void on(const QByteArray& method, const QString& pattern, Handler handler);

    // The handler's reply, or none when no route matches.
    std::optional<LocalReply> dispatch(LocalRequest request) const;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
    };
    std::vector<Route> m_routes;
};
