/*
 * Tests the catalogue's logic without a window: the grouping function, the row model with its drag
 * and drop, the category holder and the category picker. The fixture joins a loaded
 * SettingServiceCubit to a CatalogueRows model, so a drop travels from the model through the cubit
 * to the back end as a PUT. Tests check both ends, meaning the cubit's state and the requests or
 * data held by the server. Failures are queued on the server before the call that should meet
 * them.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "screens/settings/services/catalogue/catalogue_grouping.h"
#include "screens/settings/services/catalogue/catalogue_rows.h"
#include "screens/settings/services/catalogue/setting_service_cubit.h"
#include "screens/settings/services/category_detail/category_detail_cubit.h"
#include "screens/settings/services/category_picker/pick_categories_model.h"
#include "support/backend_fixture.h"
#include "support/coro_wait.h"
#include "support/model_tester.h"
#include "support/wait_until.h"

namespace {

const QString kCatalogs = QStringLiteral("/scheduling/v3/scheduling/catalogs");

// The name equals the id, so expected results can be written with the short ids alone.
ServiceModel svc(const char* id) {
    ServiceModel s;
    s.id = QString::fromLatin1(id);
    s.name = s.id;
    return s;
}

ServiceCategoryDTO cat(const char* id, QList<ServiceModel> products) {
    ServiceCategoryDTO c;
    c.id = QString::fromLatin1(id);
    c.name = c.id;
    c.products = std::move(products);
    return c;
}

// Flattens each group to "name:count", for example "c2:2", so a whole grouping compares as one
// list and a mismatch prints readably. A group without a name gives an empty name, and one without
// products counts 0.
QStringList names(const QList<ServiceCategoryDTO>& groups) {
    QStringList out;
    for (const ServiceCategoryDTO& g : groups) {
        out.append(g.name.value_or(QString()) + QLatin1Char(':') +
                   QString::number(g.products ? g.products->size() : 0));
    }
    return out;
}

TEST(CatalogueGrouping, NoCategoryGroupComesFirstOnlyWithServices) {
    struct Case {
        const char* what;
        QList<ServiceCategoryDTO> categories;
        QList<ServiceModel> services;
        QStringList expected;
    };
    // In the second case "a" is in c1 and c2 and "b" is in c2, so "c" alone is left over and makes
    // No-category:1. A service in two categories is counted in both, hence c1:1 and c2:2. The last
    // two cases show that the extra group is left out when it would be empty.
    const Case cases[] = {
        {"no categories", {}, {svc("a"), svc("b")}, {"No-category:2"}},
        {"a service in two categories",
         {cat("c1", {svc("a")}), cat("c2", {svc("a"), svc("b")})},
         {svc("a"), svc("b"), svc("c")},
         {"No-category:1", "c1:1", "c2:2"}},
        {"all in categories", {cat("c1", {svc("a")})}, {svc("a")}, {"c1:1"}},
        {"nothing", {}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names(catalogue::groupCatalogue(c.categories, c.services)), c.expected) << c.what;
    }
}

// The catalogue holder and its rows over the stand-in back end.
class Catalogue : public BackendFixture {
protected:
    // Four groups are the three stored categories plus No-category. The tester is attached while
    // the model is still empty, so it also watches the change that setCubit causes.
    void SetUp() override {
        BackendFixture::SetUp();
        cubit = std::make_unique<SettingServiceCubit>();
        ASSERT_TRUE(waitUntil(
            [&] { return !cubit->isLoading() && cubit->state().categories.size() == 4; }));
        m_checked = std::make_unique<ModelTester>(&rows);
        rows.setCubit(cubit.get());
    }
    // Undoes SetUp in reverse. The rows must let go of the cubit before it is destroyed, because
    // the model is a plain member and outlives it, and the back end goes last because the cubit
    // works against it.
    void TearDown() override {
        m_checked.reset();
        rows.setCubit(nullptr);
        cubit.reset();
        BackendFixture::TearDown();
    }
    // The prefix matches both the request that orders the categories and the one for a single
    // category, such as kCatalogs + "/cat-1".
    QList<LocalRequest> puts() const {
        QList<LocalRequest> out;
        for (const LocalRequest& r : m_server->requests()) {
            if (r.method == "PUT" && r.path.startsWith(kCatalogs)) {
                out.append(r);
            }
        }
        return out;
    }
    // Finds a row by what it stands for, so tests need not count rows by hand. Rows that are not
    // services are looked up with the default service of -1. The result is -1 when nothing
    // matches.
    int rowOf(CatalogueRows::Kind kind, int group, int service = -1) const {
        for (int i = 0; i < rows.rows().size(); ++i) {
            const auto& r = rows.rows().at(i);
            if (r.kind == kind && r.group == group && r.service == service) {
                return i;
            }
        }
        return -1;
    }
    // Asks the back end again instead of reading the cubit, so a check on this result proves that
    // a change was stored. The answer holds the stored categories without the No-category group.
    QList<ServiceCategoryDTO> server() {
        return runTask(getIt().get<PlatformPlumeoAIClient>()->getCategoryServices()).data.value();
    }

    std::unique_ptr<SettingServiceCubit> cubit;
    CatalogueRows rows;
    std::unique_ptr<ModelTester> m_checked;
};

TEST_F(Catalogue, LoadsNoCategoryFirstAndDragsCategoriesWithoutIt) {
    EXPECT_EQ(cubit->state().categories.first().name, QStringLiteral("No-category"));
    EXPECT_FALSE(cubit->state().categories.first().id.has_value());

    // Dragging Pedicure (group 2) hides the services and drops it on top of the list.
    ASSERT_TRUE(rows.beginDrag(rowOf(CatalogueRows::Kind::Category, 2)));
    EXPECT_TRUE(
        rows.data(rows.index(rowOf(CatalogueRows::Kind::Service, 1, 0)), CatalogueRows::HiddenRole)
            .toBool());
    rows.drop(0);
    EXPECT_EQ(cubit->state().categories.first().id, QStringLiteral("cat-2"));
    ASSERT_TRUE(waitUntil([&] { return puts().size() == 1; }));
    // Four groups are on screen but three ids are sent, because No-category has no id and cannot
    // be part of the stored order.
    EXPECT_EQ(bodyJson(puts().first()).toObject().value("catalogIds").toArray(),
              QJsonArray({"cat-2", "cat-1", "cat-3"}));
    EXPECT_EQ(server().first().id, QStringLiteral("cat-2"));
    // Every row shows again after the drop.
    EXPECT_FALSE(rows.data(rows.index(1), CatalogueRows::HiddenRole).toBool());
}

TEST_F(Catalogue, ServiceDropsStayInTheirGroup) {
    // Manicure (group 1): three services then "Add new service".
    const int first = rowOf(CatalogueRows::Kind::Service, 1, 0);
    // The row numbers taken here stay valid through the loop, since the one case that moves a
    // service is undone before the next case starts.
    const int add = rowOf(CatalogueRows::Kind::AddService, 1);
    struct Case {
        const char* what;
        int dropRow;
        QStringList expected;  // empty: nothing sent
    };
    // A drop row names the gap above that row. Dropping svc-1 on the "Add new service" row puts it
    // after svc-3, giving svc-2, svc-3, svc-1, while add + 1 is already past the group's end.
    const Case cases[] = {
        {"just above Add new service: last", add, {"svc-2", "svc-3", "svc-1"}},
        {"below Add new service: nothing", add + 1, {}},
        {"into another group: nothing", rowOf(CatalogueRows::Kind::Service, 2, 1), {}},
    };
    for (const Case& c : cases) {
        // Each case must count its own requests, without those of the earlier case or of the move
        // that undid it.
        m_server->clearRequests();
        ASSERT_TRUE(rows.beginDrag(first)) << c.what;
        rows.drop(c.dropRow);
        // A request that should not be sent cannot be waited for, so a fixed pause gives a wrong
        // one time to arrive before the check.
        spinFor(100);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(puts().isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(puts().size(), 1) << c.what;
        EXPECT_EQ(puts().first().path, kCatalogs + QStringLiteral("/cat-1"));
        EXPECT_EQ(bodyJson(puts().first()).toObject().value("productIds").toArray(),
                  QJsonArray::fromStringList(c.expected))
            << c.what;
        // Back to the first place for the next case.
        cubit->onChangeServicePosition(2, 0, QStringLiteral("cat-1"));
        spinFor(100);
    }
    // A service of the No-category group never moves.
    m_server->clearRequests();
    ASSERT_TRUE(rows.beginDrag(rowOf(CatalogueRows::Kind::Service, 0, 0)));
    rows.drop(rowOf(CatalogueRows::Kind::AddService, 0));
    spinFor(100);
    EXPECT_TRUE(puts().isEmpty());
}

TEST_F(Catalogue, ReadOnlyDropsMoveNothingAndThePhoneKeepsItsFirstCategory) {
    // The flag is set after the catalogue has loaded, so it has to be read at the time of the
    // drop. The drag itself still begins, and it is the drop that changes nothing.
    prefs()->setBool(PrefKeys::isReadOnly, true);
    ASSERT_TRUE(rows.beginDrag(rowOf(CatalogueRows::Kind::Category, 2)));
    rows.drop(0);
    spinFor(100);
    EXPECT_TRUE(puts().isEmpty());
    EXPECT_EQ(cubit->state().categories.at(2).id, QStringLiteral("cat-2"));

    // With the phone layout on, neither row 0 nor an "Add new service" row can be picked up.
    rows.setPhone(true);
    EXPECT_FALSE(rows.beginDrag(0));
    EXPECT_FALSE(rows.beginDrag(rowOf(CatalogueRows::Kind::AddService, 1)));
}

TEST_F(Catalogue, SelectionAndReloadOnChange) {
    cubit->selectCategoryAt(1);
    EXPECT_EQ(cubit->paneMode(), QStringLiteral("category"));
    ASSERT_NE(cubit->paneCategory(), nullptr);
    cubit->selectCategoryAt(1);  // again: deselected
    EXPECT_EQ(cubit->paneMode(), QString());
    cubit->selectServiceAt(1, 0);
    ASSERT_NE(cubit->paneService(), nullptr);
    // QPointer turns null when its object is destroyed. The check below can then accept both
    // outcomes, a form already deleted or one closed and still waiting for deletion, without
    // touching freed memory.
    QPointer<ServiceDetailCubit> first = cubit->paneService();
    cubit->selectServiceAt(1, 1);
    EXPECT_NE(cubit->paneService(), first.data());
    EXPECT_TRUE(first.isNull() || first->isClosed());  // the replaced form's holder is closed
    // A category change elsewhere reloads quietly and closes the pane.
    CategoryDetailCubit adder;
    bool added = false;
    runTask(adder.onQuickAdd(QStringLiteral("Waxing"), [&](ServiceCategoryDTO) { added = true; }));
    EXPECT_TRUE(added);
    EXPECT_TRUE(waitUntil([&] { return cubit->state().categories.size() == 5; }));
    EXPECT_EQ(cubit->paneMode(), QString());
    EXPECT_FALSE(cubit->isLoading());
}

TEST_F(Catalogue, CategoryOperationsAcceptedRefusedAndQuiet) {
    // Refused add: the callback does not run.
    m_server->failures().add({.method = "POST", .pathPrefix = kCatalogs, .status = 500});
    CategoryDetailCubit adding;
    adding.setName(QStringLiteral("Brows "));
    bool ran = false;
    EXPECT_FALSE(runTask(adding.onModifyCategory([&] { ran = true; })));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(hasLog(QStringLiteral("add service category failed")));
    // Accepted: the name is sent as typed.
    EXPECT_TRUE(runTask(adding.onModifyCategory([&] { ran = true; })));
    EXPECT_TRUE(ran);
    // The search runs from the newest request backwards, so it finds the accepted POST and not the
    // refused one before it.
    const LocalRequest post =
        *std::find_if(m_server->requests().crbegin(), m_server->requests().crend(),
                      [](const LocalRequest& r) { return r.method == "POST"; });
    EXPECT_EQ(bodyJson(post).toObject().value("name").toString(), QStringLiteral("Brows "));
    const QJsonObject body = bodyJson(post).toObject();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical whatever order the
    // fields were written in.
    EXPECT_EQ(body.keys(), QStringList({"description", "id", "name", "products"}));

    // A rename to the same name sends nothing, and its callback still runs.
    const ServiceCategoryDTO manicure = server().first();
    CategoryDetailCubit renaming(manicure);
    m_server->clearRequests();
    ran = false;
    // The return value tells whether something was saved, not whether the callback ran. An
    // unchanged name gives false and still runs it, unlike the refused add above.
    EXPECT_FALSE(runTask(renaming.onModifyCategory([&] { ran = true; })));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(m_server->requests().isEmpty());
    // A refused rename runs the callback too.
    renaming.setName(QStringLiteral("Hands"));
    m_server->failures().add({.method = "PUT", .pathPrefix = kCatalogs, .status = 500});
    ran = false;
    EXPECT_FALSE(runTask(renaming.onModifyCategory([&] { ran = true; }, true)));
    EXPECT_TRUE(ran);
    // The new name is still held after the refusal, so the same call can be repeated and now
    // succeeds. It also shows that an empty callback is accepted.
    EXPECT_TRUE(runTask(renaming.onModifyCategory({}, true)));
    EXPECT_EQ(server().first().name, QStringLiteral("Hands"));

    // Delete: a refused one runs no callback; an accepted one keeps the services.
    m_server->failures().add({.method = "DELETE", .pathPrefix = kCatalogs, .status = 500});
    ran = false;
    runTask(renaming.deleteCategory([&] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(hasLog(QStringLiteral("delete service category failed")));
    // The refused delete left the list as it was, so the category at index 0 is the one renamed to
    // "Hands" above.
    CategoryDetailCubit pedicure(server().at(0));
    runTask(pedicure.deleteCategory([&] { ran = true; }));
    EXPECT_TRUE(ran);
    const auto services = runTask(getIt().get<PlatformPlumeoAIClient>()->getServices());
    EXPECT_EQ(services.data->size(), 12);  // every seeded service is still there
}

TEST_F(Catalogue, PickerSearchesAndQuickAdds) {
    // A service form without an existing service starts with no category selected, so the one
    // selection found later must come from the quick add.
    ServiceDetailCubit service(server(), std::nullopt);
    PickCategoriesModel picker;
    picker.setHolder(&service);
    ASSERT_EQ(picker.shown().size(), 3);
    // "DIC" matches the middle of "Pedicure" and no other of the three names. A match also keeps
    // the quick-add row away.
    picker.search(QStringLiteral("DIC"));  // any case, any part
    ASSERT_EQ(picker.shown().size(), 1);
    EXPECT_EQ(picker.shown().first().name, QStringLiteral("Pedicure"));
    EXPECT_FALSE(picker.showQuickAdd());

    // The typed text and the search are set separately, both with spaces around the word. The
    // picker trims them, so "  Waxing " is searched and added as "Waxing".
    picker.setTyped(QStringLiteral("  Waxing "));
    picker.search(QStringLiteral("  Waxing "));
    EXPECT_TRUE(picker.showQuickAdd());
    EXPECT_EQ(picker.searchText(), QStringLiteral("Waxing"));
    // One call does three things on success: it puts the new category first in the working list,
    // selects it on the service, and drops the search so that all four show.
    runTask(picker.quickAdd());
    ASSERT_EQ(picker.working().size(), 4);
    EXPECT_EQ(picker.working().first().name, QStringLiteral("Waxing"));
    EXPECT_EQ(picker.shown().size(), 4);  // the whole list shows again
    ASSERT_EQ(service.state().selectedCategories.size(), 1);
    EXPECT_EQ(service.state().selectedCategories.first().name, QStringLiteral("Waxing"));
    EXPECT_FALSE(picker.busy());

    // A refused quick add changes nothing.
    m_server->failures().add({.method = "POST", .pathPrefix = kCatalogs, .status = 500});
    runTask(picker.quickAdd());
    EXPECT_EQ(picker.working().size(), 4);
}

}  // namespace
