#pragma once

#include <QList>

#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"

namespace catalogue {

// The groups the catalogue shows: "No-category" (the services listed in no category, in
// the service list's order) first when it holds any, then the categories as given.
QList<ServiceCategoryDTO> groupCatalogue(const QList<ServiceCategoryDTO>& categories,
                                         const QList<ServiceModel>& services);

// Moves the entry at `from` to `to` (a position in the list without it); false when either
// is out of range.
template <typename T>
bool moveEntry(QList<T>& list, int from, int to) {
    if (from < 0 || from >= list.size() || to < 0 || to > list.size() - 1) {
        return false;
    }
    T entry = list.takeAt(from);
    list.insert(to, std::move(entry));
    return true;
}

}  // namespace catalogue
