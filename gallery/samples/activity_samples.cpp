/*
 * Lists samples of the activity, chat and notification settings routes, and of the main shell
 * turned to its activity and chat tabs. The shell samples reach their state by a gesture after the
 * page has loaded, the chat samples by a conversation passed as the argument. The gestures wait
 * for their own steps to finish, and the runner's wait and grab follow.
 */
#include "gallery_sample.h"

#include <QJsonArray>
#include <QJsonObject>

#include "app/app_bottom_bar_enum.h"
#include "gallery_gestures.h"
#include "models/conversation/conversation_dto.h"
#include "screens/chat_ai/chat_screen_arg.h"
#include "screens/main_shell/main_shell_model.h"
#include "screens/notification/activity_cubit.h"

namespace {

namespace gestures = gallery_gestures;

// A conversation as the inbox lists it (the thread itself comes from the stand-in).
ChatScreenArg thread(const char* id, const char* customerId, const char* name) {
    ConversationDto c = ConversationDto::fromJson(QJsonObject{{"conversationId", id},
                                                              {"identityType", "PHONE"},
                                                              {"customerId", customerId},
                                                              {"customerName", name},
                                                              {"channel", "SMS"},
                                                              {"mode", "CHAT"},
                                                              {"aiStatus", "AI_HANDLES"}});
    return ChatScreenArg{c};
}

// The main shell started (its data fetched) and turned to one of its tabs.
void showTab(QObject* holder, AppBottomBarEnum tab) {
    if (auto* shell = qobject_cast<MainShellModel*>(holder)) {
        // The shell is started before a tab is chosen. A holder of another type makes the cast
        // null, and the page stays as it is.
        shell->start();
        shell->selectTab(static_cast<int>(tab));
        gestures::wait(300);
    }
}

// The activity tab on its audit trail, optionally narrowed by a quick filter.
void showTrail(QObject* holder, int filter) {
    showTab(holder, AppBottomBarEnum::activity);
    if (auto* activity = gestures::find<ActivityCubit>()) {
        activity->onChangePage(1);
        // The trail's first load has to end before a filter is chosen, or its late answer could
        // replace the filtered list. A filter of 0 leaves the trail whole.
        gestures::waitFor([activity] { return !activity->isLoading(); });
        if (filter > 0) {
            activity->onSelectQuickFilter(filter);
        }
    }
}

// The two "notifications" samples below share route and state; the login alone keeps their files
// apart, as "mainShell_notifications" and "mainShell_notifications_staff".
GallerySample shellTab(const char* state, std::function<void(QObject*)> opened,
                       bool asStaff = false) {
    GallerySample s;
    s.route = QStringLiteral("/mainShell");
    s.state = QString::fromLatin1(state);
    s.asStaff = asStaff;
    s.opened = std::move(opened);
    return s;
}

}  // namespace

// Entries without field names depend on the order of GallerySample's fields: the fourth value,
// true, is asStaff. A field inserted before it would change their meaning.
QList<GallerySample> gallery_samples::activity() {
    return {
        {QStringLiteral("/activities"), QStringLiteral("loaded"), {}},
        {QStringLiteral("/activities"), QStringLiteral("staff"), {}, true},
        shellTab("notifications", [](QObject* h) { showTab(h, AppBottomBarEnum::activity); }),
        shellTab(
            "notifications", [](QObject* h) { showTab(h, AppBottomBarEnum::activity); }, true),
        shellTab("audit-trail", [](QObject* h) { showTrail(h, 0); }),
        shellTab("audit-trail-edits", [](QObject* h) { showTrail(h, 2); }),
        shellTab("conversations", [](QObject* h) { showTab(h, AppBottomBarEnum::chat); }),
        {.route = QStringLiteral("/chatScreen"),
         .state = QStringLiteral("loaded"),
         .argument =
             [] {
                 // The argument is a function, so the conversation is built anew for each picture
                 // and not when the list is made.
                 return QVariant::fromValue(thread("conv-1", "+15125552000", "Sophia Johnson"));
             }},
        {.route = QStringLiteral("/chatScreen"),
         .state = QStringLiteral("older-pages"),
         .argument =
             [] { return QVariant::fromValue(thread("conv-6", "+15125552005", "Evelyn Miller")); }},
        {.route = QStringLiteral("/chatScreen"),
         .state = QStringLiteral("empty"),
         .argument =
             [] { return QVariant::fromValue(thread("conv-new", "+15125552099", "Luna Park")); }},
        {.route = QStringLiteral("/chatScreen"),
         .state = QStringLiteral("read-only"),
         .argument =
             [] { return QVariant::fromValue(thread("conv-1", "+15125552000", "Sophia Johnson")); },
         .readOnly = true},
        {.route = QStringLiteral("/notificationSettingScreen"), .state = QStringLiteral("loaded")},
    };
}
