/*
 * Reads three display preferences once at construction and handles a change to each in the same
 * order: write the preference, fire the event, run m_close. Writing first means a listener that
 * reads the preference on the event finds the new value. The two choose methods do nothing when
 * the value is already set, so the page stays open.
 */
#include "screens/settings/default_view/default_view_setting_model.h"

#include "app/app_bottom_bar_enum.h"
#include "app/app_cubit.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "routes/root_scope.h"

namespace {

// Pops the page and shows the calendar tab.
void closeOntoCalendar() {
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        return;
    }
    navigator->pop();
    // Without a root scope the page is still popped, but no tab is switched.
    if (RootScope* root = navigator->rootScope()) {
        root->appCubit()->onChangeNav(AppBottomBarEnum::calendar);
    }
}

}  // namespace

DefaultViewSettingModel::DefaultViewSettingModel(QObject* parent)
    : QObject(parent), m_close(&closeOntoCalendar) {
    const auto prefs = getIt().get<SharedPrefManager>();
    m_view = default_view::getViewType(prefs->getString(PrefKeys::defaultView));
    // A preference that was never stored counts as true, here and below.
    m_randomColors = prefs->getBool(PrefKeys::defaultAppointmentColor).value_or(true);
    m_displayCount = prefs->getBool(PrefKeys::defaultDisplayAptCount).value_or(true);
}

void DefaultViewSettingModel::chooseView(int view) {
    const auto type = static_cast<default_view::ViewType>(view);
    // An unset m_view equals no type, so the first choice always goes through.
    if (m_view == type) {
        return;
    }
    m_view = type;
    Q_EMIT changed();
    getIt().get<SharedPrefManager>()->setString(PrefKeys::defaultView,
                                                default_view::viewTypeText(type));
    EventBusManager::eventBus().fire(type);
    m_close();
}

void DefaultViewSettingModel::chooseColors(bool random) {
    if (m_randomColors == random) {
        return;
    }
    m_randomColors = random;
    Q_EMIT changed();
    getIt().get<SharedPrefManager>()->setBool(PrefKeys::defaultAppointmentColor, random);
    EventBusManager::eventBus().fire(SetDefaultAppointmentColor{});
    m_close();
}

// m_displayCount keeps the value read at construction, in line with its CONSTANT property; the new
// value travels in the event.
void DefaultViewSettingModel::toggleCount(bool show) {
    getIt().get<SharedPrefManager>()->setBool(PrefKeys::defaultDisplayAptCount, show);
    EventBusManager::eventBus().fire(SetDisplayAppointmentCount{show});
    m_close();
}
