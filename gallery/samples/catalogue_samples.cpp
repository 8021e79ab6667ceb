#include <QJsonArray>
#include <QJsonObject>

#include "gallery_sample.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"

namespace {

// The demo shop's Pedicure category and its priced repair service.
ServiceCategoryDTO pedicure() {
    ServiceCategoryDTO c;
    c.id = QStringLiteral("cat-2");
    c.name = QStringLiteral("Pedicure");
    return c;
}

ServiceModel nailRepair() {
    ServiceModel s;
    s.id = QStringLiteral("svc-11");
    s.name = QStringLiteral("Nail Repair");
    s.catalogName = QStringLiteral("Pedicure");
    s.catalogIds = QStringList{QStringLiteral("cat-2")};
    s.catalogs = QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("cat-2")},
                                        {QStringLiteral("position"), 3}}};
    ProductMetadata m;
    m.cost = 25.4;
    m.time = 20;
    s.metadata = m;
    return s;
}

QVariant formArgument(std::optional<ServiceModel> service) {
    return QVariant::fromValue(EnterServiceInformationArgument{std::move(service), {pedicure()}});
}

}  // namespace

QList<GallerySample> gallery_samples::catalogue() {
    return {
        {QStringLiteral("/serviceDetail"), QStringLiteral("new"), [] { return formArgument({}); }},
        {QStringLiteral("/serviceDetail"), QStringLiteral("loaded"),
         [] { return formArgument(nailRepair()); }},
        {QStringLiteral("/serviceScreen"), QStringLiteral("loaded"), {}},
        {QStringLiteral("/serviceCategoryDetail"), QStringLiteral("loaded"),
         [] { return QVariant::fromValue(pedicure()); }},
        {QStringLiteral("/serviceCategoryDetail"), QStringLiteral("new"),
         [] { return QVariant(); }},
    };
}
