#pragma once

#include <QList>

#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"

// The services under their categories: a category per catalog id in first-seen order,
// then each category's services by product position and the categories by their
// position (absent positions count as 0).
QList<ServiceCategoryDTO> groupByCategoryService(const QList<ServiceModel>& services);
