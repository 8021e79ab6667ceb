/*
 * Reads and writes the paging block of a paged reply. Each field is read under its own key and
 * none is worked out from another, so a reply that sends only some of them leaves the rest unset.
 */
#include "models/paging_response/paging_dto.h"

#include "models/base/json_reader.h"

PagingDto PagingDto::fromJson(const QJsonObject& o) {
    PagingDto p;
    // A "page" sent as 2.9 is kept as 2.
    p.page = json_read::integer(o, QStringLiteral("page"));
    p.pageSize = json_read::integer(o, QStringLiteral("pageSize"));
    p.totalItems = json_read::integer(o, QStringLiteral("totalItems"));
    p.totalPages = json_read::integer(o, QStringLiteral("totalPages"));
    p.hasNext = json_read::boolean(o, QStringLiteral("hasNext"));
    p.hasPrevious = json_read::boolean(o, QStringLiteral("hasPrevious"));
    // `limit` is not merged with `pageSize`, nor `total` with `totalItems`: {"limit": 20} sets
    // `limit` and leaves `pageSize` unset.
    p.limit = json_read::integer(o, QStringLiteral("limit"));
    p.total = json_read::integer(o, QStringLiteral("total"));
    return p;
}

QJsonObject PagingDto::toJson() const {
    return QJsonObject{{QStringLiteral("page"), json_write::value(page)},
                       {QStringLiteral("pageSize"), json_write::value(pageSize)},
                       {QStringLiteral("limit"), json_write::value(limit)},
                       {QStringLiteral("total"), json_write::value(total)},
                       {QStringLiteral("totalItems"), json_write::value(totalItems)},
                       {QStringLiteral("totalPages"), json_write::value(totalPages)},
                       {QStringLiteral("hasNext"), json_write::value(hasNext)},
                       {QStringLiteral("hasPrevious"), json_write::value(hasPrevious)}};
}
