/*
 * Tries the routes in the order they were added and runs the handler of the first whose verb,
 * segment count and fixed pieces match.
 */
#include "local_router.h"

#include <QUrl>

namespace {

// Empty pieces are dropped, so "/a//b/" and "/a/b" give the same two segments.
QStringList splitPath(const QString& path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

}  // namespace

void LocalRouter::on(const QByteArray& method, const QString& pattern, Handler handler) {
    // The verb is upper-cased here only; dispatch compares a request's verb as it comes.
    m_routes.push_back(Route{method.toUpper(), splitPath(pattern), std::move(handler)});
}

std::optional<LocalReply> LocalRouter::dispatch(LocalRequest request) const {
    const QStringList segments = splitPath(request.path);
    for (const Route& route : m_routes) {
        if (route.method != request.method || route.segments.size() != segments.size()) {
            continue;
        }
        QHash<QString, QString> params;
        bool matches = true;
        for (qsizetype i = 0; i < segments.size() && matches; ++i) {
            const QString& want = route.segments.at(i);
            if (want.startsWith(QLatin1Char('{')) && want.endsWith(QLatin1Char('}'))) {
                // Decoded after the split, so an encoded slash (%2F) in an id stays inside its one
                // segment.
                params.insert(want.mid(1, want.size() - 2),
                              QUrl::fromPercentEncoding(segments.at(i).toUtf8()));
            } else {
                matches = want == segments.at(i);
            }
        }
        if (matches) {
            request.params = std::move(params);
            return route.handler(request);
        }
    }
    return std::nullopt;
}
