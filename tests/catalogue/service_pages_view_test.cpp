/*
 * Runs the service and category pages in the whole application window, at a phone size and at a
 * tablet size, with typed and tapped input. Pages are pushed by route name with their argument,
 * the holder is taken from the page on top of the navigator, and results are read from item
 * properties, the navigator's depth and the requests the server logged. The window reacts over
 * several event loop turns, so nearly every step waits for a condition before the next one acts on
 * it. On the phone the form is spread over stacked pages; on the tablet its fields are used
 * straight on the pushed page.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStyleHints>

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
    // Asks the server each time, so a call made after a save shows the catalogue with that save in
    // it.
    QList<ServiceCategoryDTO> categories() {
        return runTask(getIt().get<PlatformPlumeoAIClient>()->getCategoryServices()).data.value();
    }
    // Reads the page on top at the moment of the call. The cast gives null when that page is held
    // by another type, so the tests check the result before using it.
    ServiceDetailCubit* currentHolder() {
        return qobject_cast<ServiceDetailCubit*>(navigator().currentPage()->holder());
    }
};

TEST_F(ServicePages, PhoneNewServiceGoesFromFieldsToStaffAndCreates) {
    start(QSize(390, 844));
    // Depths are checked relative to this start, so the test doesn't depend on how many pages the
    // application opens with.
    const int depth = navigator().depth();
    navigator().pushNamed(
        QStringLiteral("/serviceDetail"),
        QVariant::fromValue(EnterServiceInformationArgument{std::nullopt, categories()}));
    // The field page opens by itself once the service page has been drawn.
    ASSERT_TRUE(waitUntil([&] { return navigator().currentRouteName() == "/serviceInfoDetail"; }));
    // Two pages were added by one push: the service page and the field page that it opened above
    // itself.
    EXPECT_EQ(navigator().depth(), depth + 2);
    auto* holder = currentHolder();
    ASSERT_NE(holder, nullptr);

    QQuickItem* next = item(QStringLiteral("serviceInfoAction"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->property("text").toString(), QStringLiteral("Next"));
    // An empty new form counts as unchanged, so Next starts disabled. One letter enables it, and
    // deleting that letter has to disable it again.
    ASSERT_TRUE(waitUntil([&] { return !next->property("enabledNow").toBool(); }));
    ASSERT_TRUE(typeInto(QStringLiteral("serviceNameField"), QStringLiteral("G")));
    EXPECT_TRUE(waitUntil([&] { return next->property("enabledNow").toBool(); }));
    backspace(1);
    EXPECT_TRUE(waitUntil([&] { return !next->property("enabledNow").toBool(); }));

    ASSERT_TRUE(typeInto(QStringLiteral("serviceNameField"), QStringLiteral("Gel Toes")));
    ASSERT_TRUE(typeInto(QStringLiteral("serviceTimeField"), QStringLiteral("40")));
    // The category is picked on the holder directly, as this test is about the way through the
    // pages and not about the category list. Index 1 is cat-2, which the body is checked for
    // below.
    holder->onPickCategory(categories().at(1));
    // With the staff still loading, Next couldn't be relied on to lead to the staff page, so the
    // list is waited for before the tap.
    ASSERT_TRUE(waitUntil([&] { return holder->staffLoaded(); }));
    ASSERT_TRUE(waitUntil([&] { return next->property("enabledNow").toBool(); }));
    ASSERT_TRUE(tapItem(next));
    // Nobody ticked: the staff page opens with the typed name.
    ASSERT_TRUE(
        waitUntil([&] { return navigator().currentRouteName() == "/serviceAdvancedInfo"; }));
    // Rows are counted from zero, so this ticks the second member, staff-2.
    ASSERT_TRUE(tap(QStringLiteral("staffRow1")));
    QQuickItem* create = item(QStringLiteral("serviceStaffAction"));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->property("text").toString(), QStringLiteral("Create"));
    ASSERT_TRUE(waitUntil([&] { return create->property("enabledNow").toBool(); }));
    ASSERT_TRUE(tapItem(create));

    // The request is waited for before the pages are looked at, since the staff and field pages
    // close as a result of the save.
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
            // Both lists have to match exactly, so an extra category or provider would fail the
            // test as surely as a missing one.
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
    // Name and time are filled in so that the missing category is the only thing left to stop the
    // save.
    ASSERT_TRUE(typeInto(QStringLiteral("serviceNameField"), QStringLiteral("Brows")));
    ASSERT_TRUE(typeInto(QStringLiteral("serviceTimeField"), QStringLiteral("15")));
    QQuickItem* frame = item(QStringLiteral("serviceCategoriesFrame"));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(tap(QStringLiteral("group2ButtonPrimary")));
    // The border is an object of its own behind the frame's property. It is tested for null before
    // its colour is read, and the wait covers the time until the frame is drawn in red.
    EXPECT_TRUE(waitUntil([&] {
        return frame->property("border").value<QObject*>() &&
               frame->property("border").value<QObject*>()->property("color").value<QColor>() ==
                   QColor("#F05B72");
    }));
    EXPECT_NE(item(QStringLiteral("serviceCategoriesError")), nullptr);
    // Gives a wrongly sent POST time to reach the log, as an empty log right after the tap would
    // prove nothing.
    spinFor(50);
    EXPECT_TRUE(sentTo("POST", kProducts).isEmpty());
}

// A price with cents shows as stored and an edit of another field sends it unchanged.
TEST_F(ServicePages, PhoneNameEditOfAServiceWithCentsSendsItsPrice) {
    start(QSize(390, 844));
    const QList<ServiceCategoryDTO> all = categories();
    // Stays empty when no category holds svc-11, so the check after the loop stops the test before
    // a new service form is opened by mistake.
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
    // The input is searched for inside the price field, so that the input of another field on the
    // page can't be taken for it.
    QQuickItem* price =
        findItem(item(QStringLiteral("servicePriceField")), QStringLiteral("appFormFieldInput"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->property("text").toString(), QStringLiteral("$25.40"));

    // Typing adds to the text already there: "Nail Repair" and " Plus" give the full name that the
    // holder is waited on for.
    ASSERT_TRUE(typeInto(QStringLiteral("serviceNameField"), QStringLiteral(" Plus")));
    // The name has to arrive in the holder before Save is tapped, as the request is built from the
    // holder and not from the field.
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

// The category list opens under its box, over the whole window: the box, its chips and
// the fields beside it stay in sight, and a tapped row becomes a chip.
TEST_F(ServicePages, TabletCategoryListOpensClearOfTheFormAndPicks) {
    start(QSize(1280, 800));
    navigator().pushNamed(
        QStringLiteral("/serviceDetail"),
        QVariant::fromValue(EnterServiceInformationArgument{std::nullopt, categories()}));
    auto* holder = currentHolder();
    ASSERT_NE(holder, nullptr);
    QQuickItem* frame = item(QStringLiteral("serviceCategoriesFrame"));
    ASSERT_NE(frame, nullptr);
    // The items have different parents, so their own coordinates can't be compared. Mapping each
    // rectangle to the scene puts them all in one system.
    const auto sceneRect = [](QQuickItem* shown) {
        return shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
    };
    // The required block is in the first view of the card.
    EXPECT_LE(sceneRect(frame).bottom(), window().height());
    ASSERT_TRUE(tap(QStringLiteral("serviceCategoriesFrame")));
    QQuickItem* list = item(QStringLiteral("categoryPopover"));
    ASSERT_NE(list, nullptr);
    const QRectF shown = sceneRect(list);
    // These are the box itself and two controls near it. The list may touch none of them, or the
    // user would lose sight of the form while choosing.
    for (const QString& name :
         {QStringLiteral("serviceCategoriesFrame"), QStringLiteral("approxSwitch"),
          QStringLiteral("serviceTimeField")}) {
        EXPECT_FALSE(sceneRect(item(name)).intersects(shown)) << name.toStdString();
    }
    ASSERT_TRUE(tap(QStringLiteral("categoryPopoverRow1")));
    // The tap is judged by the holder first and by the chip afterwards, so a failure tells whether
    // the pick or its display went wrong.
    ASSERT_TRUE(waitUntil([&] { return holder->selectedCategoryRows().size() == 1; }));
    EXPECT_EQ(holder->selectedCategoryRows().first().toMap().value("name"),
              QStringLiteral("Pedicure"));
    EXPECT_NE(item(QStringLiteral("serviceCategoryChip0")), nullptr);
    // The closing is waited for by searching the window anew on each try. The pointer taken
    // earlier is not used, as the list may be gone by then.
    EXPECT_TRUE(waitUntil([&] { return findItems(&window(), "categoryPopover").isEmpty(); }));
}

// A service or category page pushed on a tablet (not the catalogue's pane) is left by
// its chevron and by Cancel, as on a phone.
TEST_F(ServicePages, TabletStandAlonePagesAreLeftByTheChevronAndByCancel) {
    start(QSize(1280, 800));
    const QList<ServiceCategoryDTO> all = categories();
    struct Case {
        QString route;
        QVariant argument;
        QString bar;
        QString leaveBy;
    };
    const QVariant service =
        QVariant::fromValue(EnterServiceInformationArgument{std::nullopt, all});
    const QVariant category = QVariant::fromValue(all.at(1));
    // Each page is left once by each control, because both have to lead back to the page
    // underneath.
    const QList<Case> cases = {
        {"/serviceDetail", service, "serviceFormPageBar", "myAppBarBack"},
        {"/serviceDetail", service, "serviceFormPageBar", "group2ButtonSecondary"},
        {"/serviceCategoryDetail", category, "categoryFormPageBar", "myAppBarBack"},
        {"/serviceCategoryDetail", category, "categoryFormPageBar", "group2ButtonSecondary"},
    };
    const QString under = navigator().currentRouteName();
    // Measured once, before the loop: every case has to return to this depth, or the next one
    // would start on top of a page left open.
    const int depth = navigator().depth();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.route + " by " + c.leaveBy).toStdString());
        navigator().pushNamed(c.route, c.argument);
        QQuickItem* bar = item(c.bar);
        ASSERT_NE(bar, nullptr);
        // The chevron is looked up inside the bar of the page just pushed, so that a back button
        // on another page isn't tapped. Cancel is not part of the bar and is looked up by name
        // alone.
        QQuickItem* control =
            c.leaveBy == "myAppBarBack" ? findItem(bar, c.leaveBy) : item(c.leaveBy);
        ASSERT_NE(control, nullptr);
        // Waits out the double-click time, so that this tap and the one from the case before can't
        // be taken together as a double click.
        spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        ASSERT_TRUE(tapItem(control));
        EXPECT_TRUE(waitUntil([&] { return navigator().depth() == depth; }));
        EXPECT_EQ(navigator().currentRouteName(), under);
    }
}

}  // namespace
