#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "catalogue/catalogue_app.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

const QString kProducts = QStringLiteral("/scheduling/v3/scheduling/products");

class ServicePages : public CatalogueApp {
protected:
    QList<ServiceCategoryDTO> categories() {
        return runTask(getIt().get<PlatformPlumeoAIClient>()->getCategoryServices()).data.value();
    }
    ServiceDetailCubit* currentHolder() {
        return qobject_cast<ServiceDetailCubit*>(navigator().currentPage()->holder());
    }
};

TEST_F(ServicePages, PhoneNewServiceGoesFromFieldsToStaffAndCreates) {
    start(QSize(390, 844));
    const int depth = navigator().depth();
    navigator().pushNamed(
        QStringLiteral("/serviceDetail"),
        QVariant::fromValue(EnterServiceInformationArgument{std::nullopt, categories()}));
    // The field page opens by itself once the service page has been drawn.
    ASSERT_TRUE(waitUntil([&] { return navigator().currentRouteName() == "/serviceInfoDetail"; }));
    EXPECT_EQ(navigator().depth(), depth + 2);
    auto* holder = currentHolder();
    ASSERT_NE(holder, nullptr);

    QQuickItem* next = item(QStringLiteral("serviceInfoAction"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->property("text").toString(), QStringLiteral("Next"));
    ASSERT_TRUE(waitUntil([&] { return !next->property("enabledNow").toBool(); }));
    ASSERT_TRUE(typeInto(QStringLiteral("serviceNameField"), QStringLiteral("G")));
    EXPECT_TRUE(waitUntil([&] { return next->property("enabledNow").toBool(); }));
    backspace(1);
    EXPECT_TRUE(waitUntil([&] { return !next->property("enabledNow").toBool(); }));

    ASSERT_TRUE(typeInto(QStringLiteral("serviceNameField"), QStringLiteral("Gel Toes")));
    ASSERT_TRUE(typeInto(QStringLiteral("serviceTimeField"), QStringLiteral("40")));
    holder->onPickCategory(categories().at(1));
    ASSERT_TRUE(waitUntil([&] { return holder->staffLoaded(); }));
    ASSERT_TRUE(waitUntil([&] { return next->property("enabledNow").toBool(); }));
    ASSERT_TRUE(tapItem(next));
    // Nobody ticked: the staff page opens with the typed name.
    ASSERT_TRUE(
        waitUntil([&] { return navigator().currentRouteName() == "/serviceAdvancedInfo"; }));
    ASSERT_TRUE(tap(QStringLiteral("staffRow1")));
    QQuickItem* create = item(QStringLiteral("serviceStaffAction"));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->property("text").toString(), QStringLiteral("Create"));
    ASSERT_TRUE(waitUntil([&] { return create->property("enabledNow").toBool(); }));
    ASSERT_TRUE(tapItem(create));

    ASSERT_TRUE(waitUntil([&] { return sentTo("POST", kProducts).size() == 1; }));
    // Two pages close: the staff page and the field page under it.
    EXPECT_TRUE(waitUntil([&] { return navigator().currentRouteName() == "/serviceDetail"; }));
    EXPECT_EQ(navigator().depth(), depth + 1);
    const QJsonObject body = bodyJson(sentTo("POST", kProducts).first()).toObject();
    EXPECT_EQ(body.value("name").toString(), QStringLiteral("Gel Toes"));
    EXPECT_EQ(body.value("catalogIds").toArray(), QJsonArray{"cat-2"});
    EXPECT_EQ(body.value("providerIds").toArray(), QJsonArray{"staff-2"});
    EXPECT_EQ(body.value("metadata").toObject().value("time").toDouble(), 40.0);

    // The stand-in lists it under its category, with its staff.
    bool found = false;
    const QList<ServiceCategoryDTO> now = categories();
    for (const ServiceModel& s : now.at(1).products.value()) {
        if (s.name == QStringLiteral("Gel Toes")) {
            found = s.catalogIds == QStringList{"cat-2"} && s.providerIds == QStringList{"staff-2"};
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ServicePages, TabletSaveWithoutCategoryFramesTheBoxInRed) {
    start(QSize(1280, 800));
    navigator().pushNamed(
        QStringLiteral("/serviceDetail"),
        QVariant::fromValue(EnterServiceInformationArgument{std::nullopt, categories()}));
    ASSERT_TRUE(typeInto(QStringLiteral("serviceNameField"), QStringLiteral("Brows")));
    ASSERT_TRUE(typeInto(QStringLiteral("serviceTimeField"), QStringLiteral("15")));
    QQuickItem* frame = item(QStringLiteral("serviceCategoriesFrame"));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(tap(QStringLiteral("group2ButtonPrimary")));
    EXPECT_TRUE(waitUntil([&] {
        return frame->property("border").value<QObject*>() &&
               frame->property("border").value<QObject*>()->property("color").value<QColor>() ==
                   QColor("#F05B72");
    }));
    EXPECT_NE(item(QStringLiteral("serviceCategoriesError")), nullptr);
    spinFor(50);
    EXPECT_TRUE(sentTo("POST", kProducts).isEmpty());
}

// A price with cents shows as stored and an edit of another field sends it unchanged.
TEST_F(ServicePages, PhoneNameEditOfAServiceWithCentsSendsItsPrice) {
    start(QSize(390, 844));
    const QList<ServiceCategoryDTO> all = categories();
    std::optional<ServiceModel> repair;
    for (const ServiceCategoryDTO& c : all) {
        for (const ServiceModel& s : c.products.value_or(QList<ServiceModel>())) {
            if (s.id == QStringLiteral("svc-11")) {
                repair = s;
            }
        }
    }
    ASSERT_TRUE(repair.has_value());
    navigator().pushNamed(QStringLiteral("/serviceDetail"),
                          QVariant::fromValue(EnterServiceInformationArgument{repair, all}));
    auto* holder = currentHolder();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(waitUntil([&] { return holder->staffLoaded(); }));
    ASSERT_TRUE(tap(QStringLiteral("serviceRowDetails")));
    ASSERT_TRUE(waitUntil([&] { return navigator().currentRouteName() == "/serviceInfoDetail"; }));
    QQuickItem* price =
        findItem(item(QStringLiteral("servicePriceField")), QStringLiteral("appFormFieldInput"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->property("text").toString(), QStringLiteral("$25.40"));

    ASSERT_TRUE(typeInto(QStringLiteral("serviceNameField"), QStringLiteral(" Plus")));
    ASSERT_TRUE(waitUntil([&] { return holder->name() == QStringLiteral("Nail Repair Plus"); }));
    QQuickItem* save = item(QStringLiteral("serviceInfoAction"));
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(waitUntil([&] { return save->property("enabledNow").toBool(); }));
    ASSERT_TRUE(tapItem(save));
    ASSERT_TRUE(waitUntil([&] { return sentTo("PUT", kProducts).size() == 1; }));
    const QJsonObject body = bodyJson(sentTo("PUT", kProducts).first()).toObject();
    EXPECT_EQ(body.value("name").toString(), QStringLiteral("Nail Repair Plus"));
    EXPECT_EQ(body.value("metadata").toObject().value("cost").toDouble(), 25.4);
}

// The category list opens under its box, or above it near the foot of the form: the
// box and its chips stay in sight either way.
TEST_F(ServicePages, TabletCategoryListNeverCoversItsBox) {
    start(QSize(1280, 800));
    navigator().pushNamed(
        QStringLiteral("/serviceDetail"),
        QVariant::fromValue(EnterServiceInformationArgument{std::nullopt, categories()}));
    QQuickItem* frame = item(QStringLiteral("serviceCategoriesFrame"));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(tap(QStringLiteral("serviceCategoriesFrame")));
    QQuickItem* list = item(QStringLiteral("categoryPopover"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->isVisible(); }));
    const QRectF box = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    EXPECT_FALSE(box.intersects(shown)) << "box " << box.y() << "-" << box.bottom() << ", list "
                                        << shown.y() << "-" << shown.bottom();
}

}  // namespace
