#pragma once

#include <QList>

#include "models/service/service_category_dto.h"

// The categories picked for a service changed.
struct UpdateCategories {
    QList<ServiceCategoryDTO> categories;
};
