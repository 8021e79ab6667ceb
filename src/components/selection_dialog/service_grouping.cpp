/*
 * Turns a flat service list into sorted categories, first collecting services by catalog id and
 * then sorting inside each category before sorting the categories themselves.
 */
#include "components/selection_dialog/service_grouping.h"

#include <algorithm>

QList<ServiceCategoryDTO> groupByCategoryService(const QList<ServiceModel>& services) {
    QList<ServiceCategoryDTO> categories;
    for (const ServiceModel& service : services) {
        auto category = std::find_if(
            categories.begin(), categories.end(),
            [&service](const ServiceCategoryDTO& c) { return c.id == service.catalogId; });
        if (category == categories.end()) {
            ServiceCategoryDTO added;
            added.id = service.catalogId;
            // The first service seen with an id names the category; a different catalogName on a
            // later one is ignored.
            added.name = service.catalogName;
            added.products = QList<ServiceModel>{service};
            categories.append(std::move(added));
        } else {
            if (!category->products) {
                category->products = QList<ServiceModel>();
            }
            category->products->append(service);
        }
    }
    for (ServiceCategoryDTO& category : categories) {
        // Every category was created with a products list, so the dereference holds. Positions 2,
        // absent, 1 come out as absent, 1, 2, and the stable sort leaves equal positions in input
        // order.
        std::stable_sort(category.products->begin(), category.products->end(),
                         [](const ServiceModel& a, const ServiceModel& b) {
                             return a.productPosition.value_or(0) < b.productPosition.value_or(0);
                         });
    }
    std::stable_sort(categories.begin(), categories.end(),
                     [](const ServiceCategoryDTO& a, const ServiceCategoryDTO& b) {
                         return a.categoryPosition() < b.categoryPosition();
                     });
    return categories;
}
