#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"
#include "models/staff/staff_model.h"

// The loads of the services pages; each failure is logged with the given message and
// gives an empty answer.
namespace staff_service_loads {
QCoro::Task<QList<ServiceModel>> services(QString failureMessage);
QCoro::Task<QList<ServiceCategoryDTO>> categories();
QCoro::Task<std::optional<StaffModel>> member(QString id);
}  // namespace staff_service_loads
