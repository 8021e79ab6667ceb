#pragma once

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <optional>

#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"

class ServiceDetailCubit;

// The argument of "/serviceDetail": the service to edit (none for a new one) and every
// category.
struct EnterServiceInformationArgument {
    std::optional<ServiceModel> service;
    QList<ServiceCategoryDTO> categories;
};

// The argument of "/serviceInfoDetail" and "/serviceAdvancedInfo": the pages borrow the
// holder of the page that opened them.
struct ServiceDetailOfMobileViewArgument {
    std::optional<ServiceModel> service;
    QList<ServiceCategoryDTO> categories;
    QPointer<ServiceDetailCubit> cubit;
    QString serviceName;
};

Q_DECLARE_METATYPE(EnterServiceInformationArgument)
Q_DECLARE_METATYPE(ServiceDetailOfMobileViewArgument)
