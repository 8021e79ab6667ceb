#pragma once

#include <QList>
#include <optional>

#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"
#include "screens/settings/services/service_detail/staff_provide.h"

// One service while it is created or edited. No value equality: every emitted state is
// new to its listeners.
struct ServiceDetailState {
    std::optional<ServiceModel> service;
    // Absent until the first load has ended.
    std::optional<QList<StaffProvide>> staffProvides;
    bool isAllProvide = false;
    QList<ServiceCategoryDTO> selectedCategories;
    bool isCategoriesEmpty = false;
    bool showApproximate = false;

    template <typename F>
    ServiceDetailState copyWith(F&& change) const {
        ServiceDetailState next = *this;
        change(next);
        return next;
    }
};
