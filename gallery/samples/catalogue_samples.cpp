/*
 * Lists the gallery samples for the service catalogue, its category page and the service form. The
 * form receives an optional service together with the demo categories, while the phone's sub-pages
 * receive a cubit made for them beforehand. Steps then select, save or open the picker, and
 * several samples are limited to tablet or phone because the step suits that layout.
 */
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include "gallery_gestures.h"
#include "gallery_sample.h"
#include "screens/settings/services/catalogue/setting_service_cubit.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"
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
    // The category is recorded twice, as a bare id here and as an object with a position below.
    // Both have to match the id in pedicure.
    s.catalogIds = QStringList{QStringLiteral("cat-2")};
    s.catalogs = QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("cat-2")},
                                        {QStringLiteral("position"), 3}}};
    ProductMetadata m;
    m.cost = 25.4;
    m.time = 20;
    s.metadata = m;
    return s;
}

ServiceCategoryDTO category(const char* id, const char* name) {
    ServiceCategoryDTO c;
    c.id = QString::fromLatin1(id);
    c.name = QString::fromLatin1(name);
    return c;
}

// Every category of the demo shop, as the catalogue hands them to the service form.
QList<ServiceCategoryDTO> categories() {
    return {category("cat-1", "Manicure"), pedicure(), category("cat-3", "Enhancements")};
}

// An empty optional stands for a new service, which is how the new and required-errors samples get
// a blank form.
QVariant formArgument(std::optional<ServiceModel> service) {
    return QVariant::fromValue(EnterServiceInformationArgument{std::move(service), categories()});
}

namespace gestures = gallery_gestures;

// The phone's field and staff pages borrow the service page's holder; the gallery makes
// one for the run.
QVariant borrowedForm() {
    // The argument carries a bare pointer, so qApp is made the parent and deletes the cubit when
    // the application ends. A new one is created on each call, and the application object must
    // exist by then. The cubit and the argument get separate but equal copies of the service and
    // the categories, which should stay the same.
    auto* cubit = new ServiceDetailCubit(categories(), nailRepair(), qApp);
    return QVariant::fromValue(ServiceDetailOfMobileViewArgument{nailRepair(), categories(), cubit,
                                                                 QStringLiteral("Nail Repair")});
}

// The catalogue's first category, or its first service, chosen in the list.
void selectCategory(QObject* holder) {
    if (auto* cubit = qobject_cast<SettingServiceCubit*>(holder)) {
        cubit->selectCategoryAt(1);
    }
}

void selectService(QObject* holder) {
    if (auto* cubit = qobject_cast<SettingServiceCubit*>(holder)) {
        cubit->selectServiceAt(1, 1);
    }
}

// Save on the empty form: the required fields show their errors.
void saveEmpty(QObject* holder) {
    if (auto* cubit = qobject_cast<ServiceDetailCubit*>(holder)) {
        // No service was passed to this form, so there is nothing filled in when the save is
        // tried.
        cubit->save(QStringLiteral("/serviceDetail"), 1, QVariant());
    }
}

void openPicker(QObject* holder) {
    if (auto* cubit = qobject_cast<ServiceDetailCubit*>(holder)) {
        // The phone sample opens the picker through the cubit, whereas the tablet one goes through
        // openPopover and taps the frame on the page.
        cubit->openCategoryPicker(QVariant());
    }
}

void openPopover(QObject*) {
    gestures::tap(QStringLiteral("serviceCategoriesFrame"));
}

}  // namespace

// The first entries are positional and rely on route, state and argument being the leading fields
// of GallerySample in that order. Passing borrowedForm by name, without calling it, puts off
// making the cubit until the argument is asked for.
QList<GallerySample> gallery_samples::catalogue() {
    return {
        {QStringLiteral("/serviceDetail"), QStringLiteral("new"), [] { return formArgument({}); }},
        {QStringLiteral("/serviceDetail"), QStringLiteral("loaded"),
         [] { return formArgument(nailRepair()); }},
        {QStringLiteral("/serviceScreen"), QStringLiteral("loaded"), {}},
        {QStringLiteral("/serviceCategoryDetail"), QStringLiteral("loaded"),
         [] { return QVariant::fromValue(pedicure()); }},
        {.route = QStringLiteral("/serviceCategoryDetail"), .state = QStringLiteral("new")},
        {.route = QStringLiteral("/serviceScreen"),
         .state = QStringLiteral("category-selected"),
         .opened = selectCategory,
         .onlyAt = QStringLiteral("tablet")},
        {.route = QStringLiteral("/serviceScreen"),
         .state = QStringLiteral("service-selected"),
         .opened = selectService,
         .onlyAt = QStringLiteral("tablet")},
        {.route = QStringLiteral("/serviceDetail"),
         .state = QStringLiteral("required-errors"),
         .argument = [] { return formArgument({}); },
         .opened = saveEmpty,
         .onlyAt = QStringLiteral("tablet")},
        {.route = QStringLiteral("/serviceDetail"),
         .state = QStringLiteral("category-picker"),
         .argument = [] { return formArgument(nailRepair()); },
         .opened = openPopover,
         .onlyAt = QStringLiteral("tablet")},
        {.route = QStringLiteral("/serviceInfoDetail"),
         .state = QStringLiteral("loaded"),
         .argument = borrowedForm},
        {.route = QStringLiteral("/serviceInfoDetail"),
         .state = QStringLiteral("category-picker"),
         .argument = borrowedForm,
         .opened = openPicker,
         .onlyAt = QStringLiteral("phone")},
        {.route = QStringLiteral("/serviceAdvancedInfo"),
         .state = QStringLiteral("loaded"),
         .argument = borrowedForm},
    };
}
