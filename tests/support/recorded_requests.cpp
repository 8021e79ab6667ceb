/*
 * Filters the server's recorded requests by method, then by path. For a request to /a/b/c, Prefix
 * accepts /a, Contains also accepts /b, and Exact needs the whole path.
 */
#include "support/recorded_requests.h"

#include "local_server.h"

QList<LocalRequest> requestsTo(const LocalServer& server, const QByteArray& method,
                               const QString& path, PathMatch match) {
    QList<LocalRequest> found;
    for (const LocalRequest& r : server.requests()) {
        if (r.method != method) {
            continue;
        }
        const bool matches = match == PathMatch::Exact    ? r.path == path
                             : match == PathMatch::Prefix ? r.path.startsWith(path)
                                                          : r.path.contains(path);
        if (matches) {
            found.append(r);
        }
    }
    return found;
}
