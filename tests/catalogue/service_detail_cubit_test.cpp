/*
 * Drives a ServiceDetailCubit against a local server and judges it by the requests that server
 * logged and by the catalogue it gives back afterwards. A holder is built from the fetched
 * categories and an optional service, then waited on until its staff has loaded, since ticking
 * staff and saving both need that list. Saves go through a helper that waits for one more POST or
 * PUT than before, so each test has to pass the number of writes already logged. Category reads
 * are requests too, but they fall outside the products path that the tests count.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"
#include "support/backend_fixture.h"
#include "support/coro_wait.h"
#include "support/wait_until.h"

namespace {

const QString kProducts = QStringLiteral("/scheduling/v3/scheduling/products");

// A service form holder over the stand-in back end (no views: the gate lets everything
// through and dialogs are dropped).
class ServiceHolder : public BackendFixture {
protected:
    QList<ServiceCategoryDTO> categories() {
        return runTask(getIt().get<PlatformPlumeoAIClient>()->getCategoryServices()).data.value();
    }
    // Fetches the categories anew on each call, so it shows what the server holds now and not what
    // a holder remembers. An unknown id gives a default model whose id is empty, which is how the
    // delete test sees that a service is gone.
    ServiceModel service(const QString& id) {
        for (const ServiceCategoryDTO& c : categories()) {
            for (const ServiceModel& s : c.products.value_or(QList<ServiceModel>())) {
                if (s.id == id) {
                    return s;
                }
            }
        }
        return {};
    }
    std::unique_ptr<ServiceDetailCubit> holder(std::optional<ServiceModel> s) {
        auto h = std::make_unique<ServiceDetailCubit>(categories(), std::move(s));
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // On a timeout the holder is still returned and the test runs on.
        EXPECT_TRUE(waitUntil([&] { return h->staffLoaded(); }));
        return h;
    }
    // Matches by prefix, so requests to the collection and to a single service such as
    // products/svc-11 are both counted.
    QList<LocalRequest> sent(const QByteArray& method) const {
        QList<LocalRequest> out;
        for (const LocalRequest& r : m_server->requests()) {
            if (r.method == method && r.path.startsWith(kProducts)) {
                out.append(r);
            }
        }
        return out;
    }
    // An ASSERT that fails here leaves only this helper, not the test that called it. The short
    // spin after the write lets the holder take in the answer, and lets an unwanted second write
    // show up in the counts.
    void saveAndWait(ServiceDetailCubit& h, int writesBefore) {
        h.save(QStringLiteral("/serviceDetail"), 0, QString());
        ASSERT_TRUE(waitUntil([&] { return writes() > writesBefore; }));
        spinFor(50);
    }
    int writes() const { return static_cast<int>(sent("POST").size() + sent("PUT").size()); }
};

TEST_F(ServiceHolder, NewServiceListsActiveStaffUntickedAndAdds) {
    auto h = holder(std::nullopt);
    EXPECT_EQ(sent("GET").size(), 0);  // no detail asked for a new service
    ASSERT_EQ(h->staffCount(), 4);
    EXPECT_FALSE(h->isAllProvide());
    h->setName(QStringLiteral("Dip Powder"));
    h->setServiceTime(QStringLiteral("50"));
    h->onPickCategory(categories().at(1));
    h->onChangeServiceState(true, QStringLiteral("staff-2"));
    saveAndWait(*h, 0);
    ASSERT_EQ(sent("POST").size(), 1);
    const QJsonObject body = bodyJson(sent("POST").first()).toObject();
    EXPECT_EQ(body.value("catalogIds").toArray(), QJsonArray{"cat-2"});
    EXPECT_EQ(body.value("providerIds").toArray(), QJsonArray{"staff-2"});
    EXPECT_EQ(body.value("metadata").toObject().value("cost").toDouble(-1), 0.0);  // empty price

    // The second save changes the service it created instead of adding another one.
    h->setName(QStringLiteral("Dip Powder Deluxe"));
    // The POST above is already in the log, so the wait has to be for a second write. Passing 0
    // would end it at once.
    saveAndWait(*h, 1);
    EXPECT_EQ(sent("POST").size(), 1);
    ASSERT_EQ(sent("PUT").size(), 1);
    const QString created = bodyJson(sent("PUT").first()).toObject().value("name").toString();
    EXPECT_EQ(created, QStringLiteral("Dip Powder Deluxe"));
}

TEST_F(ServiceHolder, AddOrUpdateFollowsTheServiceIdentity) {
    struct Case {
        const char* what;
        std::function<void(LocalServer&)> prepare;
        const char* expectedVerb;
    };
    const Case cases[] = {
        {"loaded", [](LocalServer&) {}, "PUT"},
        {"detail failed",
         [](LocalServer& s) {
             s.failures().add(
                 {.method = "GET", .pathPrefix = kProducts + "/svc-11", .status = 500});
         },
         "PUT"},
    };
    for (const Case& c : cases) {
        // Each case counts its writes from zero, so the log is emptied before the holder makes its
        // own requests.
        m_server->clearRequests();
        c.prepare(*m_server);
        auto h = holder(service(QStringLiteral("svc-11")));
        ASSERT_TRUE(h->targetService().has_value()) << c.what;
        EXPECT_EQ(h->targetService()->id, QStringLiteral("svc-11")) << c.what;
        if (h->staffCount() == 0) {
            continue;  // the failed load lists nobody: Save asks for staff first
        }
        // The name has to differ from the loaded one in the first case, so that there is an edit
        // to send. The case leaves this name in the store, and later lookups go by id.
        h->setName(QStringLiteral("Nail Repair Plus"));
        saveAndWait(*h, 0);
        EXPECT_EQ(sent(c.expectedVerb).size(), 1) << c.what;
        EXPECT_EQ(sent("POST").size(), 0) << c.what;
    }
}

TEST_F(ServiceHolder, NameOnlyEditKeepsCentsAndAnUpdateWithoutDataKeepsTheSentService) {
    auto h = holder(service(QStringLiteral("svc-11")));
    EXPECT_EQ(h->price(), QStringLiteral("$25.40"));
    h->setName(QStringLiteral("Nail Repair Plus"));
    // The answer reports success but carries no data, so the holder has only what it sent to fall
    // back on. It is used up by the first PUT, as the second save below has to reach the stored
    // catalogue.
    m_server->failures().add(
        {.method = "PUT", .pathPrefix = kProducts, .status = 200, .body = R"({"success":true})"});
    saveAndWait(*h, 0);
    const QJsonObject body = bodyJson(sent("PUT").first()).toObject();
    EXPECT_EQ(body.value("metadata").toObject().value("cost").toDouble(), 25.4);
    // toString returns its default for null or a missing key, so comparing with an empty string
    // proves that the image was sent as "".
    EXPECT_EQ(body.value("metadata").toObject().value("image").toString(QStringLiteral("null")),
              QString());
    ASSERT_TRUE(h->loadedService().has_value());
    EXPECT_EQ(h->loadedService()->name, QStringLiteral("Nail Repair Plus"));
    EXPECT_EQ(h->loadedService()->id, QStringLiteral("svc-11"));

    // Saved for real this time: GET products gives the name and the kept price back.
    saveAndWait(*h, 1);
    const ServiceModel back = service(QStringLiteral("svc-11"));
    EXPECT_EQ(back.name, QStringLiteral("Nail Repair Plus"));
    EXPECT_EQ(back.metadata->cost, 25.4);
}

TEST_F(ServiceHolder, SaveChecksCategoriesAndFieldsTogether) {
    auto h = holder(std::nullopt);
    h->attachForm();
    // One call has to report all three complaints, so an empty category choice must not end the
    // check before the name and time are looked at.
    h->save(QStringLiteral("/serviceDetail"), 0, QString());
    EXPECT_TRUE(h->isCategoriesEmpty());
    EXPECT_EQ(h->nameError(), QStringLiteral("required"));
    EXPECT_EQ(h->timeError(), QStringLiteral("required"));
    spinFor(50);
    EXPECT_EQ(writes(), 0);
}

TEST_F(ServiceHolder, CategoryOperationsAndDelete) {
    auto h = holder(service(QStringLiteral("svc-1")));
    ASSERT_EQ(h->state().selectedCategories.size(), 1);
    ServiceCategoryDTO first = h->state().selectedCategories.first();
    // A category whose services changed is still found by its id.
    first.products = QList<ServiceModel>{};
    // Picking works as a toggle: a category already selected is taken out, and the pick of another
    // one further down puts it in.
    h->onPickCategory(first);
    EXPECT_TRUE(h->state().selectedCategories.isEmpty());
    EXPECT_TRUE(h->isCategoriesEmpty());
    h->onPickCategory(categories().at(2));
    ServiceCategoryDTO renamed = categories().at(2);
    renamed.name = QStringLiteral("Renamed");
    h->updateCategoryInfo(renamed);
    EXPECT_EQ(h->state().selectedCategories.first().name, QStringLiteral("Renamed"));
    h->onRemoveCategory(renamed);
    EXPECT_TRUE(h->state().selectedCategories.isEmpty());

    // An empty id must not send anything. The spin gives a stray DELETE time to reach the log
    // before it is counted.
    h->deleteService(QString(), {});
    spinFor(30);
    EXPECT_EQ(sent("DELETE").size(), 0);
    bool popped = false;
    h->deleteService(QStringLiteral("svc-1"), [&] { popped = true; });
    ASSERT_TRUE(waitUntil([&] { return popped; }));
    EXPECT_FALSE(service(QStringLiteral("svc-1")).id.has_value());
}

}  // namespace
