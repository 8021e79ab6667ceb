#include "screens/settings/default_view/default_view_setting_model.h"

#include "routes/app_navigator.h"
#include "routes/root_scope.h"
#include "screens/00_common/app_bottom_bar_enum.h"
#include "screens/00_common/app_cubit.h"
#include "screens/services/di/get_it.h"
#include "screens/services/event_bus/event_bus.h"
#include "screens/services/event_bus/ui_events.h"
#include "screens/services/local_storage/preference_keys.h"
#include "screens/services/local_storage/shared_pref_manager.h"

namespace {

// Pops the page and shows the calendar tab.
void closeOntoCalendar() {
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        return;
    }
    navigator->pop();
    if (RootScope* root = navigator->rootScope()) {
        root->appCubit()->onChangeNav(AppBottomBarEnum::calendar);
    }
}

}  // namespace

DefaultViewSettingModel::DefaultViewSettingModel(QObject* parent)
    : QObject(parent), m_close(&closeOntoCalendar) {
    const auto prefs = getIt().get<SharedPrefManager>();
    m_view = default_view::getViewType(prefs->getString(PrefKeys::defaultView));
    m_randomColors = prefs->getBool(PrefKeys::defaultAppointmentColor).value_or(true);
    m_displayCount = prefs->getBool(PrefKeys::defaultDisplayAptCount).value_or(true);
}

void DefaultViewSettingModel::chooseView(int view) {
    const auto type = static_cast<default_view::ViewType>(view);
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

void DefaultViewSettingModel::toggleCount(bool show) {
    getIt().get<SharedPrefManager>()->setBool(PrefKeys::defaultDisplayAptCount, show);
    EventBusManager::eventBus().fire(SetDisplayAppointmentCount{show});
    m_close();
}
