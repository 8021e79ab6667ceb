#pragma once

#include <QJsonObject>
#include <optional>

// The paging block of the paged envelope. Integers take any JSON number cut toward zero.
struct PagingDto {
    std::optional<qint64> page;
    std::optional<qint64> pageSize;
    std::optional<qint64> limit;
    std::optional<qint64> total;
    std::optional<qint64> totalItems;
    std::optional<qint64> totalPages;
    std::optional<bool> hasNext;
    std::optional<bool> hasPrevious;

    static PagingDto fromJson(const QJsonObject& o);
    // Every field, unset ones as null.
    QJsonObject toJson() const;

    friend bool operator==(const PagingDto&, const PagingDto&) = default;
};
