/*
 * Builds the groups of the catalogue by collecting the ids that the categories already list and
 * gathering the remaining services in a group of their own.
 */
#include "screens/settings/services/catalogue/catalogue_grouping.h"

#include <QSet>

namespace catalogue {

QList<ServiceCategoryDTO> groupCatalogue(const QList<ServiceCategoryDTO>& categories,
                                         const QList<ServiceModel>& services) {
    QSet<QString> listed;
    for (const ServiceCategoryDTO& c : categories) {
        if (!c.products) {
            continue;
        }
        for (const ServiceModel& s : *c.products) {
            if (s.id) {
                listed.insert(*s.id);
            }
        }
    }
    QList<ServiceModel> loose;
    for (const ServiceModel& s : services) {
        // A service without an id cannot be matched to a category, so it counts as loose.
        if (!s.id || !listed.contains(*s.id)) {
            loose.append(s);
        }
    }
    QList<ServiceCategoryDTO> out;
    out.reserve(categories.size() + 1);
    if (!loose.isEmpty()) {
        // This group gets no id, which is how other code tells it from a stored category.
        ServiceCategoryDTO none;
        none.name = QStringLiteral("No-category");
        none.products = std::move(loose);
        out.append(std::move(none));
    }
    out.append(categories);
    return out;
}

}  // namespace catalogue
