#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/chat_ai/chat_cubit.h"
#include "screens/settings/notification_setting/notification_setting_cubit.h"

namespace route_groups {

namespace {

// The Activity tab on its own page; the page makes its own holder.
std::unique_ptr<RoutePage> activitiesPage(const RouteSettings& s) {
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(QStringLiteral("screens/notification/ActivityPage.qml")));
}

// The notification settings with a new holder.
std::unique_ptr<RoutePage> notificationSettingPage(const RouteSettings& s) {
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(
            QStringLiteral("screens/settings/notification_setting/NotificationSettingScreen.qml")),
        new NotificationSettingCubit());
}

// A conversation's thread; the route table checks the ChatScreenArg.
std::unique_ptr<RoutePage> chatScreen(const RouteSettings& s) {
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(QStringLiteral("screens/chat_ai/ChatScreen.qml")),
        new ChatCubit(s.argument.value<ChatScreenArg>()));
}

}  // namespace

std::unique_ptr<RoutePage> buildActivityRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/activities")) {
        return activitiesPage(s);
    }
    if (s.name == QStringLiteral("/notificationSettingScreen")) {
        return notificationSettingPage(s);
    }
    if (s.name == QStringLiteral("/chatScreen")) {
        return chatScreen(s);
    }
    return nullptr;
}

}  // namespace route_groups
