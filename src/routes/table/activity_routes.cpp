/*
 * Supplies the rows for the activity, chat and notification settings pages, which differ in who
 * makes the holder: the page itself, a function here, or the shared newHolder template.
 */
#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/chat_ai/chat_cubit.h"
#include "screens/chat_ai/chat_screen_arg.h"
#include "screens/settings/notification_setting/notification_setting_cubit.h"

namespace route_table {

namespace {

// A conversation's thread.
RouteHolder chat(const RouteSettings& s) {
    // value() would give a default ChatScreenArg for a variant it can't convert, so the row's
    // required check has to run before this.
    return RouteHolder::own(std::make_unique<ChatCubit>(s.argument.value<ChatScreenArg>()));
}

}  // namespace

std::vector<RouteRow> activityRows() {
    namespace args = route_arguments;
    return {
        // The Activity tab on its own page; the page makes its own holder.
        {QLatin1String("/activities"), args::none(), nullptr,
         QLatin1String("screens/notification/ActivityPage.qml")},
        {QLatin1String("/chatScreen"), args::required<ChatScreenArg>("a conversation"), &chat,
         QLatin1String("screens/chat_ai/ChatScreen.qml")},
        {QLatin1String("/notificationSettingScreen"), args::none(),
         &newHolder<NotificationSettingCubit>,
         QLatin1String("screens/settings/notification_setting/NotificationSettingScreen.qml")},
    };
}

}  // namespace route_table
