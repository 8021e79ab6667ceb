/*
 * Walks through the service and catalogue pages at a phone size and a tablet size and saves a
 * picture at each stop. Nothing is asserted, and the results of taps and waits are ignored, so a
 * step that fails shows up as a wrong picture and not as a failed test. Each pass of a loop starts
 * the application, visits its pages and ends the application before the next size. File names
 * begin with "phone" or "tablet", so the two passes do not overwrite each other.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "catalogue/catalogue_app.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "screens/settings/services/catalogue/setting_service_cubit.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"
#include "support/coro_wait.h"
#include "support/wait_until.h"

namespace {

// Pictures of the catalogue pages for looking at them; run on demand with
// --gtest_also_run_disabled_tests, written to $PLUMEO_SHOTS (default /tmp).
class CatalogueShots : public CatalogueApp {
protected:
    // The 400 ms pause lets page changes and animations settle before the window is captured.
    void shot(const QString& name) {
        spinFor(400);
        const QString dir = qEnvironmentVariable("PLUMEO_SHOTS", QStringLiteral("/tmp"));
        window().grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    QList<ServiceCategoryDTO> categories() {
        return runTask(getIt().get<PlatformPlumeoAIClient>()->getCategoryServices()).data.value();
    }
    // Takes the last service of the second stored category. The seeded data must therefore have at
    // least two categories, and that one must not be empty.
    ServiceModel first() {
        const QList<ServiceCategoryDTO> all = categories();
        return all.at(1).products->last();
    }
};

TEST_F(CatalogueShots, DISABLED_ServicePages) {
    for (const QSize size : {QSize(390, 844), QSize(1280, 800)}) {
        start(size);
        const QString tag = size.width() < 500 ? QStringLiteral("phone") : QStringLiteral("tablet");
        navigator().pushNamed(
            QStringLiteral("/serviceDetail"),
            QVariant::fromValue(EnterServiceInformationArgument{first(), categories()}));
        shot(tag + QStringLiteral("_service_existing"));
        // At phone size the details and the staff open as pages of their own. Each one is popped
        // after its picture, so the next tap finds the service page again.
        if (tag == QStringLiteral("phone")) {
            tap(QStringLiteral("serviceRowDetails"));
            shot(tag + QStringLiteral("_service_fields"));
            navigator().pop();
            tap(QStringLiteral("serviceRowStaff"));
            shot(tag + QStringLiteral("_service_staff"));
            navigator().pop();
        }
        navigator().pop();
        navigator().pushNamed(
            QStringLiteral("/serviceDetail"),
            QVariant::fromValue(EnterServiceInformationArgument{std::nullopt, categories()}));
        shot(tag + QStringLiteral("_service_new"));
        // The button is pressed with nothing filled in, so the picture shows how the form answers
        // when entries are missing.
        tap(QStringLiteral("group2ButtonPrimary"));
        shot(tag + QStringLiteral("_service_new_missing"));
        // The application must be gone before start() runs again with the next size.
        m_app.reset();
    }
}

TEST_F(CatalogueShots, DISABLED_CataloguePages) {
    for (const QSize size : {QSize(390, 844), QSize(1280, 800)}) {
        start(size);
        const QString tag = size.width() < 500 ? QStringLiteral("phone") : QStringLiteral("tablet");
        navigator().pushNamed(QStringLiteral("/serviceScreen"));
        auto* cubit = qobject_cast<SettingServiceCubit*>(navigator().currentPage()->holder());
        waitUntil([&] { return !cubit->isLoading(); });
        shot(tag + QStringLiteral("_catalogue"));
        if (tag == QStringLiteral("tablet")) {
            // The tablet shows the selection in a pane beside the list, so the cubit is called
            // directly. Each call replaces what the pane showed before, with no page to pop.
            cubit->selectCategoryAt(1);
            shot(tag + QStringLiteral("_catalogue_category"));
            cubit->selectServiceAt(1, 0);
            shot(tag + QStringLiteral("_catalogue_service"));
            cubit->addCategory();
            shot(tag + QStringLiteral("_catalogue_new_category"));
        } else {
            // Passing a category opens the page for an existing one, while pushing the same route
            // without an argument opens it for a new one.
            navigator().pushNamed(QStringLiteral("/serviceCategoryDetail"),
                                  QVariant::fromValue(categories().first()));
            shot(tag + QStringLiteral("_category_page"));
            navigator().pop();
            navigator().pushNamed(
                QStringLiteral("/serviceDetail"),
                QVariant::fromValue(EnterServiceInformationArgument{first(), categories()}));
            // The picker lies two taps deep on the phone: first the details page, then the
            // categories frame on it. The add sheet is then opened over the picker.
            tap(QStringLiteral("serviceRowDetails"));
            tap(QStringLiteral("serviceCategoriesFrame"));
            shot(tag + QStringLiteral("_picker"));
            tap(QStringLiteral("pickCategoriesAdd"));
            shot(tag + QStringLiteral("_picker_modify"));
        }
        m_app.reset();
    }
}

}  // namespace
