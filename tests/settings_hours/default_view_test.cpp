#include <gtest/gtest.h>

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
    EXPECT_EQ(default_view::getViewType(QStringLiteral("day")), std::nullopt);
    EXPECT_EQ(default_view::getViewType(QString()), std::nullopt);
    EXPECT_EQ(default_view::getViewType(std::nullopt), std::nullopt);
}

TEST_F(DefaultViewTest, ChoicesStoreAnnounceAndCloseOnce) {
    DefaultViewSettingModel model;  // unset preferences
    EXPECT_EQ(model.currentView(), -1);
    EXPECT_TRUE(model.randomColors());
    EXPECT_TRUE(model.displayCount());
    int closes = 0;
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
    ASSERT_TRUE(waitUntil([&] { return !counts.isEmpty(); }));
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(views, QList<ViewType>{ViewType::agenda});
    EXPECT_EQ(colorEvents, 1);
    EXPECT_EQ(counts, QList<bool>{false});
    EXPECT_EQ(prefs()->getString(PrefKeys::defaultView), QStringLiteral("Agenda"));
    EXPECT_EQ(prefs()->getBool(PrefKeys::defaultAppointmentColor), false);
    EXPECT_EQ(prefs()->getBool(PrefKeys::defaultDisplayAptCount), false);
}

TEST_F(DefaultViewTest, TappingAgendaOnThePageClosesIt) {
    prefs()->setString(PrefKeys::defaultView, QStringLiteral("Setting"));
    load(QSize(390, 844));
    open(QStringLiteral("/defaultViewSetting"));
    auto* model = item("DefaultViewSettingPage")->findChild<DefaultViewSettingModel*>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->currentView(), static_cast<int>(ViewType::setting));
    int closes = 0;
    model->setClose([&] { ++closes; });
    capture("default_view_phone");
    ASSERT_TRUE(click("viewAgenda"));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(prefs()->getString(PrefKeys::defaultView), QStringLiteral("Agenda"));
    ASSERT_TRUE(click("viewAgenda"));
    EXPECT_EQ(closes, 1);
    load(QSize(1280, 800));
    open(QStringLiteral("/defaultViewSetting"));
    capture("default_view_tablet");
}

}  // namespace
