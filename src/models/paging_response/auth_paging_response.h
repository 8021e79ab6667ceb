/*
 * Reads one page of records of type `T` from a JSON object, together with its page counts.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <optional>

#include "models/base/json_reader.h"

// A page of the authentication API's records, carried as the "data" of an envelope.
template <typename T>
struct AuthPagingResponse {
    std::optional<qint64> currentPage;
    std::optional<qint64> totalItems;
    std::optional<qint64> totalPages;
    std::optional<QList<T>> data;

    static AuthPagingResponse fromJson(const QJsonObject& o) {
        AuthPagingResponse r;
        r.currentPage = json_read::integer(o, QStringLiteral("currentPage"));
        r.totalItems = json_read::integer(o, QStringLiteral("totalItems"));
        r.totalPages = json_read::integer(o, QStringLiteral("totalPages"));
        // `T` needs a static `fromJson` that the list reader can call for an item; without it,
        // code that uses this function does not compile.
        r.data = json_read::list<T>(o, QStringLiteral("data"), &T::fromJson);
        return r;
    }
};
