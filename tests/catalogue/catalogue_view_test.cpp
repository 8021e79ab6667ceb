/*
 * Exercises the catalogue pages through the real window with mouse and keyboard, then checks the
 * requests sent and what the server holds. One test drags a category at tablet size; the others
 * run at phone size and cover renaming, creating, and adding a category from the picker of a
 * service form. Each test starts the application at its size first, because the window and
 * navigator are used from then on. Results arrive asynchronously, so a step that depends on a
 * page, a sheet or an answer waits for it.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStyleHints>
#include <QTest>

#include "catalogue/catalogue_app.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "screens/settings/services/catalogue/setting_service_cubit.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

const QString kCatalogs = QStringLiteral("/scheduling/v3/scheduling/catalogs");

class CatalogueViews : public CatalogueApp {
protected:
    // Fetches the categories from the back end, so the checks compare stored data and not what the
    // page shows.
    QList<ServiceCategoryDTO> server() {
        return runTask(getIt().get<PlatformPlumeoAIClient>()->getCategoryServices()).data.value();
    }
    // Returns once the groups are loaded, so callers can look for rows at once. The check is
    // EXPECT because a fatal ASSERT cannot be used in a function that returns a value. If the page
    // has another holder, the wait fails and the result is null.
    SettingServiceCubit* openCatalogue() {
        navigator().pushNamed(QStringLiteral("/serviceScreen"));
        auto* cubit = qobject_cast<SettingServiceCubit*>(navigator().currentPage()->holder());
        EXPECT_TRUE(waitUntil([&] { return cubit && !cubit->isLoading() && !cubit->isEmpty(); }));
        return cubit;
    }
    // Reads the names of at most the first six rows. An index with no item is skipped, so the
    // result can be shorter than six.
    QStringList rowTexts() {
        QStringList out;
        for (int i = 0; i < 6; ++i) {
            if (QQuickItem* row = item(QStringLiteral("catalogueRow") + QString::number(i))) {
                out.append(row->property("name").toString());
            }
        }
        return out;
    }
    // Polls until a visible sheet action has this text, since the sheet may still be opening. The
    // result is null when the wait runs out.
    QQuickItem* actionNamed(const QString& text) {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            for (QQuickItem* a : findItems(&window(), QStringLiteral("actionSheetAction"))) {
                if (a->isVisible() && a->property("text").toString() == text) {
                    found = a;
                }
            }
            return found != nullptr;
        });
        return found;
    }
};

TEST_F(CatalogueViews, TabletListShowsTheGroupsAndACategoryIsDraggedToTheTop) {
    start(QSize(1280, 800));
    openCatalogue();
    const QStringList texts = rowTexts();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.at(0), QStringLiteral("No-category"));
    EXPECT_EQ(texts.at(1), QStringLiteral("Hand Massage"));

    // Drag "Pedicure" above "No-category" with the mouse.
    QQuickItem* pedicure = nullptr;
    // The row index of "Pedicure" depends on how many services come before it, so the row is found
    // by name among the first 20. The loop ends at the first match.
    for (int i = 0; i < 20 && !pedicure; ++i) {
        QQuickItem* row = item(QStringLiteral("catalogueRow") + QString::number(i));
        if (row && row->property("name").toString() == QStringLiteral("Pedicure")) {
            pedicure = row;
        }
    }
    ASSERT_NE(pedicure, nullptr);
    QQuickItem* top = item(QStringLiteral("catalogueRow0"));
    // Both points are in window coordinates, as the mouse functions need. The press is at half the
    // row's height, and the release is 4 pixels below the upper edge of row 0, so the drop lands
    // above that row.
    const QPoint from = pedicure->mapToScene(QPointF(60, pedicure->height() / 2)).toPoint();
    const QPoint to = top->mapToScene(QPointF(60, 4)).toPoint();
    QTest::mousePress(&window(), Qt::LeftButton, {}, from);
    // The pointer moves in twelve small steps with pauses, so the list sees a drag and not a
    // single jump. Step 6 is halfway, and step 12 is exactly the release point.
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(&window(), from + (to - from) * step / 12);
        QTest::qWait(10);
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, to);
    ASSERT_TRUE(waitUntil([&] { return !sentTo("PUT", kCatalogs + "/order").isEmpty(); }));
    // The dragged category leads the order. No-category, which it was dropped above, is absent
    // because it has no id.
    EXPECT_EQ(bodyJson(sentTo("PUT", kCatalogs + "/order").first())
                  .toObject()
                  .value("catalogIds")
                  .toArray(),
              QJsonArray({"cat-2", "cat-1", "cat-3"}));
    EXPECT_EQ(server().first().name, QStringLiteral("Pedicure"));
}

TEST_F(CatalogueViews, PhoneCategoryIsRenamedThroughEditAndUpdate) {
    start(QSize(390, 844));
    openCatalogue();
    // Row 3 is "Manicure" (No-category, Hand Massage, its "Add new service", Manicure).
    QQuickItem* manicure = item(QStringLiteral("catalogueRow3"));
    ASSERT_NE(manicure, nullptr);
    ASSERT_EQ(manicure->property("name").toString(), QStringLiteral("Manicure"));
    ASSERT_TRUE(tapItem(manicure));
    ASSERT_TRUE(
        waitUntil([&] { return navigator().currentRouteName() == "/serviceCategoryDetail"; }));
    ASSERT_TRUE(tap(QStringLiteral("categoryMoreButton")));
    ASSERT_TRUE(tapItem(actionNamed(QStringLiteral("Edit"))));
    QQuickItem* update = item(QStringLiteral("categoryAction"));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->property("text").toString(), QStringLiteral("Update"));
    // The named field is a wrapper, and the item that takes the keyboard is the input inside it.
    // Key events go to the focused item, so typing must wait until that input has the focus.
    QQuickItem* input =
        findItem(item(QStringLiteral("categoryNameField")), QStringLiteral("appFormFieldInput"));
    ASSERT_TRUE(waitUntil([&] { return input->hasActiveFocus(); }));
    // The cursor goes to the end first, so the typed text is added after "Manicure" and does not
    // land inside or before it.
    QTest::keyClick(&window(), Qt::Key_End);
    // Looping over a QByteArray leaves out the terminating zero, which a loop over a plain string
    // literal would send as a key.
    for (const char ch : QByteArrayLiteral(" Deluxe")) {
        QTest::keyClick(&window(), ch);
    }
    ASSERT_TRUE(tapItem(update));
    ASSERT_TRUE(waitUntil([&] { return navigator().currentRouteName() == "/serviceScreen"; }));
    EXPECT_EQ(server().first().name, QStringLiteral("Manicure Deluxe"));
}

TEST_F(CatalogueViews, PhoneNewCategoryOpensWithoutACategoryAndCreates) {
    start(QSize(390, 844));
    openCatalogue();
    // Counting the stored categories first keeps the check free of the number of seeded ones.
    const qsizetype before = server().size();
    navigator().pushNamed(QStringLiteral("/serviceCategoryDetail"));
    ASSERT_TRUE(
        waitUntil([&] { return navigator().currentRouteName() == "/serviceCategoryDetail"; }));
    QQuickItem* create = item(QStringLiteral("categoryAction"));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->property("text").toString(), QStringLiteral("Create"));
    ASSERT_TRUE(typeInto(QStringLiteral("categoryNameField"), QStringLiteral("Waxing")));
    ASSERT_TRUE(tapItem(create));
    // Each poll asks the server again, so the wait ends when the category is stored and not merely
    // when the button was tapped.
    ASSERT_TRUE(waitUntil([&] { return server().size() == before + 1; }));
    bool found = false;
    for (const ServiceCategoryDTO& c : server()) {
        found = found || c.name == QStringLiteral("Waxing");
    }
    EXPECT_TRUE(found);
}

TEST_F(CatalogueViews, PickerQuickAddsTheSearchedName) {
    start(QSize(390, 844));
    const QList<ServiceCategoryDTO> categories = server();
    // The page is asked for as "/serviceDetail", but at this size the current route becomes
    // "/serviceInfoDetail", so that is the name to wait for. std::nullopt in place of a service
    // opens the form for a new one.
    navigator().pushNamed(
        QStringLiteral("/serviceDetail"),
        QVariant::fromValue(EnterServiceInformationArgument{std::nullopt, categories}));
    ASSERT_TRUE(waitUntil([&] { return navigator().currentRouteName() == "/serviceInfoDetail"; }));
    auto* holder = qobject_cast<ServiceDetailCubit*>(navigator().currentPage()->holder());
    ASSERT_TRUE(tap(QStringLiteral("serviceCategoriesFrame")));
    ASSERT_TRUE(waitUntil([&] { return navigator().sheet() != nullptr; }));
    ASSERT_TRUE(typeInto(QStringLiteral("pickCategoriesSearch"), QStringLiteral("wax")));
    QQuickItem* quickAdd = item(QStringLiteral("quickAddRow"));
    ASSERT_NE(quickAdd, nullptr);
    ASSERT_TRUE(tapItem(quickAdd));
    // The form's holder is checked, not the picker, which shows that the quick add also selects
    // the category on the service behind the sheet.
    ASSERT_TRUE(waitUntil([&] { return holder->state().selectedCategories.size() == 1; }));
    EXPECT_EQ(holder->state().selectedCategories.first().name, QStringLiteral("wax"));
    EXPECT_EQ(server().size(), 4);
    // Indices start at 0, so row 3 is the fourth category. It could not exist while the list was
    // still narrowed to "wax".
    EXPECT_NE(item(QStringLiteral("pickCategoryRow3")), nullptr);  // the whole list again
}

// The add sheet's "Done" makes the category, which the picker lists first and ticks.
TEST_F(CatalogueViews, PickerAddSheetDoneMakesTheCategory) {
    start(QSize(390, 844));
    navigator().pushNamed(
        QStringLiteral("/serviceDetail"),
        QVariant::fromValue(EnterServiceInformationArgument{std::nullopt, server()}));
    ASSERT_TRUE(waitUntil([&] { return navigator().currentRouteName() == "/serviceInfoDetail"; }));
    auto* holder = qobject_cast<ServiceDetailCubit*>(navigator().currentPage()->holder());
    ASSERT_TRUE(tap(QStringLiteral("serviceCategoriesFrame")));
    ASSERT_TRUE(waitUntil([&] { return navigator().sheet() != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("pickCategoriesAdd")));
    QQuickItem* sheet = item(QStringLiteral("modifyCategorySheet"));
    ASSERT_TRUE(waitUntil([&] { return sheet && sheet->isVisible(); }));
    ASSERT_TRUE(typeInto(QStringLiteral("modifyCategoryName"), QStringLiteral("Spa Add-ons")));
    // A tap on the sheet's empty part keeps it open.
    const QPointF blank = sheet->mapToScene(QPointF(sheet->width() / 2, sheet->height() - 12));
    QTest::mouseClick(&window(), Qt::LeftButton, {}, blank.toPoint());
    spinFor(50);
    ASSERT_TRUE(sheet->isVisible());
    // Without this pause the click above and the tap on "Done" could be taken as one double-click.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(tap(QStringLiteral("modifyCategoryDone")));
    // Exactly one POST is expected: the click on the empty part must not have saved anything, and
    // "Done" must save once.
    ASSERT_TRUE(waitUntil([&] { return sentTo("POST", kCatalogs).size() == 1; }));
    EXPECT_EQ(bodyJson(sentTo("POST", kCatalogs).first()).toObject().value("name").toString(),
              QStringLiteral("Spa Add-ons"));
    ASSERT_TRUE(waitUntil([&] { return holder->state().selectedCategories.size() == 1; }));
    EXPECT_EQ(holder->state().selectedCategories.first().name, QStringLiteral("Spa Add-ons"));
    EXPECT_TRUE(waitUntil([&] { return !sheet->isVisible(); }));
    EXPECT_NE(navigator().sheet(), nullptr);  // the picker itself stays open
    QQuickItem* first = item(QStringLiteral("pickCategoryRow0"));
    ASSERT_NE(first, nullptr);
    // The row is polled because the picker's list can be redrawn after the selection has changed.
    // The name is looked for on the items inside the row.
    EXPECT_TRUE(waitUntil([&] {
        for (QQuickItem* t : findItems(first, QString())) {
            if (t->property("text").toString() == QStringLiteral("Spa Add-ons")) {
                return true;
            }
        }
        return false;
    }));
    bool stored = false;
    // The whole list is searched, so the test does not depend on where the server puts a new
    // category.
    for (const ServiceCategoryDTO& c : server()) {
        stored = stored || c.name == QStringLiteral("Spa Add-ons");
    }
    EXPECT_TRUE(stored);
}

}  // namespace
