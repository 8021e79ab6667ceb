/*
 * Tests the choice of the calendar's default view, its appointment colors and the appointment
 * count, on DefaultViewSettingModel alone and on the /defaultViewSetting page. A choice that
 * differs from the current one is written to the preferences, announced on the event bus and
 * followed by the close callback. Choosing what is already marked does none of this. The last test
 * walks the page by keyboard and reads what the accessibility interface reports for the focused
 * item.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/storage/preference_keys.h"
#include "screens/settings/default_view/default_view_setting_model.h"
#include "support/qml_finder.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"

namespace {

using default_view::ViewType;

class DefaultViewTest : public SettingsPageFixture {};

TEST_F(DefaultViewTest, ViewTypeFromText) {
    EXPECT_EQ(default_view::getViewType(QStringLiteral("Agenda")), ViewType::agenda);
    EXPECT_EQ(default_view::getViewType(QStringLiteral("Day")), ViewType::day);
    EXPECT_EQ(default_view::getViewType(QStringLiteral("Setting")), ViewType::setting);
    // Matching is case-sensitive, and text that fits no view gives no value rather than a fallback
    // view.
    EXPECT_EQ(default_view::getViewType(QStringLiteral("day")), std::nullopt);
    EXPECT_EQ(default_view::getViewType(QString()), std::nullopt);
    EXPECT_EQ(default_view::getViewType(std::nullopt), std::nullopt);
}

TEST_F(DefaultViewTest, ChoicesStoreAnnounceAndCloseOnce) {
    DefaultViewSettingModel model;  // unset preferences
    // With nothing stored no view is marked, hence -1, while the two switches count as on.
    EXPECT_EQ(model.currentView(), -1);
    EXPECT_TRUE(model.randomColors());
    EXPECT_TRUE(model.displayCount());
    int closes = 0;
    // Counting the calls stands in for closing a page, so several choices can be made on one
    // model.
    model.setClose([&] { ++closes; });
    QList<ViewType> views;
    int colorEvents = 0;
    QList<bool> counts;
    auto a = EventBusManager::eventBus().on<ViewType>(nullptr,
                                                      [&](const ViewType& v) { views.append(v); });
    auto b = EventBusManager::eventBus().on<SetDefaultAppointmentColor>(
        nullptr, [&](const SetDefaultAppointmentColor&) { ++colorEvents; });
    auto c = EventBusManager::eventBus().on<SetDisplayAppointmentCount>(
        nullptr, [&](const SetDisplayAppointmentCount& e) { counts.append(e.isShow); });

    model.chooseColors(true);  // already marked
    model.chooseView(static_cast<int>(ViewType::agenda));
    model.chooseView(static_cast<int>(ViewType::agenda));
    model.chooseColors(false);
    model.toggleCount(false);
    // toggleCount() was the last call, so its event is the one to wait for. By then the events of
    // the earlier choices should have arrived too.
    ASSERT_TRUE(waitUntil([&] { return !counts.isEmpty(); }));
    // Of the five calls three change something: the first choice of Agenda, colors to false and
    // the count to false. Random colors were already on and the second Agenda repeats the first,
    // so neither closes, stores or announces.
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(views, QList<ViewType>{ViewType::agenda});
    EXPECT_EQ(colorEvents, 1);
    EXPECT_EQ(counts, QList<bool>{false});
    EXPECT_EQ(prefs()->getString(PrefKeys::defaultView), QStringLiteral("Agenda"));
    EXPECT_EQ(prefs()->getBool(PrefKeys::defaultAppointmentColor), false);
    EXPECT_EQ(prefs()->getBool(PrefKeys::defaultDisplayAptCount), false);
}

TEST_F(DefaultViewTest, TappingAgendaOnThePageClosesIt) {
    // Starting from another view makes the tap on Agenda a real change.
    prefs()->setString(PrefKeys::defaultView, QStringLiteral("Setting"));
    load(QSize(390, 844));
    open(QStringLiteral("/defaultViewSetting"));
    auto* model = item("DefaultViewSettingPage")->findChild<DefaultViewSettingModel*>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->currentView(), static_cast<int>(ViewType::setting));
    int closes = 0;
    // With this callback in place the page stays open after the first tap, which makes the second
    // tap possible.
    model->setClose([&] { ++closes; });
    capture("default_view_phone");
    ASSERT_TRUE(click("viewAgenda"));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(prefs()->getString(PrefKeys::defaultView), QStringLiteral("Agenda"));
    ASSERT_TRUE(click("viewAgenda"));
    // Agenda is now the current view, so tapping it again must not call close a second time.
    EXPECT_EQ(closes, 1);
    load(QSize(1280, 800));
    open(QStringLiteral("/defaultViewSetting"));
    capture("default_view_tablet");
}

// Every choice of the page is reached by Tab, in order, as a radio button that says
// whether it is the current one, and Tab goes round to the way back.
TEST_F(DefaultViewTest, TabReachesEveryChoiceAndLeavesThePage) {
    prefs()->setString(PrefKeys::defaultView, QStringLiteral("Day"));
    load(QSize(390, 844));
    open(QStringLiteral("/defaultViewSetting"));
    // Key presses move the focus only in an active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(activate());
    struct Stop {
        QString name;
        QAccessible::Role role;
        bool checked;
    };
    // Six different stops and then the first one again, which shows that Tab wraps round. One
    // radio button is checked in each of the two groups: Day from the preference set above, and
    // Random colors because nothing is stored for it.
    const QList<Stop> stops = {
        {"Back", QAccessible::Button, false},
        {"Day", QAccessible::RadioButton, true},
        {"Agenda", QAccessible::RadioButton, false},
        {"Random colors", QAccessible::RadioButton, true},
        {"Default", QAccessible::RadioButton, false},
        {"Display appointment count", QAccessible::CheckBox, true},
        {"Back", QAccessible::Button, false},
    };
    // Focus starts on the page item itself, so the first Tab lands on Back.
    item("DefaultViewSettingPage")->forceActiveFocus();
    for (const Stop& stop : stops) {
        QTest::keyClick(&window(), Qt::Key_Tab);
        QAccessibleInterface* focused =
            QAccessible::queryAccessibleInterface(window().activeFocusItem());
        // The interface can be null when nothing has focus or the item is not accessible, and the
        // lines below dereference it.
        ASSERT_TRUE(focused) << stop.name.toStdString();
        EXPECT_EQ(focused->text(QAccessible::Name), stop.name);
        EXPECT_EQ(focused->role(), stop.role) << stop.name.toStdString();
        EXPECT_EQ(focused->state().checked, stop.checked) << stop.name.toStdString();
    }
    // Backwards too.
    QTest::keyClick(&window(), Qt::Key_Tab, Qt::ShiftModifier);
    // Focus rested on the second Back, so one step backwards wraps to the last control.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(window().activeFocusItem())->text(QAccessible::Name),
        "Display appointment count");
}

}  // namespace
