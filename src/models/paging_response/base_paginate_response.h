#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "models/base/json_reader.h"
#include "models/paging_response/paging_dto.h"

// The paged envelope of the platform, read from the whole reply: a "data" of another
// kind than a list is a type error.
template <typename T>
struct BasePaginateResponse {
    std::optional<qint64> statusCode;
    std::optional<bool> success;
    std::optional<QList<T>> data;
    std::optional<QString> message;
    std::optional<PagingDto> pagination;

    static BasePaginateResponse fromJson(const QJsonObject& o) {
        BasePaginateResponse r;
        r.statusCode = json_read::integer(o, QStringLiteral("statusCode"));
        r.success = json_read::boolean(o, QStringLiteral("success"));
        r.data = json_read::list<T>(o, QStringLiteral("data"), &T::fromJson);
        r.message = json_read::text(o, QStringLiteral("message"));
        if (const auto p = json_read::object(o, QStringLiteral("pagination"))) {
            r.pagination = PagingDto::fromJson(*p);
        }
        return r;
    }
};
