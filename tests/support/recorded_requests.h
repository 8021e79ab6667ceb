#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "local_request.h"

class LocalServer;

// How a recorded request's path is compared with the path asked for.
enum class PathMatch { Exact, Prefix, Contains };

// The requests the stand-in back end received with this method and a path that matches,
// in the order they came.
QList<LocalRequest> requestsTo(const LocalServer& server, const QByteArray& method,
                               const QString& path, PathMatch match);
