/*
 * Drives the main shell's tabs, bar, badge and avatar from state that other objects own. The tab
 * lists are fixed at construction from the role and read-only flag in DataConstants, so those must
 * be set first. A tap goes to AppCubit through selectTab, and the cubit's state change comes back
 * to followTab, which updates the current tab and page index. Badge and avatar are read afresh by
 * their getters, so their signals carry no value. start launches the listener and first loads, and
 * onClose cancels the listener.
 */
#include "screens/main_shell/main_shell_model.h"

#include "routes/app_navigator.h"
#include "screens/settings/customer/customer_cubit.h"

#include "app/app_cubit.h"
#include "constants/data_constants.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "core/platform/sync_timezone_isolate.h"
#include "core/realtime/fire_store_manager.h"
#include "routes/routes_manager.h"
#include "screens/notification/notification_cubit.h"

namespace {

QVariantList toVariants(const QList<AppBottomBarEnum>& tabs) {
    QVariantList out;
    for (AppBottomBarEnum t : tabs) {
        out.append(static_cast<int>(t));
    }
    return out;
}

// Exceptions are caught and logged here because start drops the task, so no caller would see them.
QCoro::Task<> startListener() {
    try {
        co_await FireStoreManager::listenAppointments();
    } catch (...) {
        logError(QStringLiteral("firestore listenAppointments failed"),
                 {.error = currentLoggedError()});
    }
}

}  // namespace

MainShellModel::MainShellModel(AppCubit& appCubit, NotificationCubit& notifications,
                               QObject* parent)
    : BaseCubit(parent),
      m_appCubit(appCubit),
      m_notifications(notifications),
      m_types(typesFor(DataConstants::isReadOnly(), DataConstants::role)),
      m_barItems(barItemsFor(DataConstants::isReadOnly(), DataConstants::role)) {
    // Fires on every AppCubit state change, not just tab changes; followTab filters out those that
    // leave the tab as it was.
    connect(&m_appCubit, &BaseCubit::stateChanged, this, &MainShellModel::followTab);
    connect(&m_notifications, &BaseCubit::stateChanged, this, &MainShellModel::badgeTextChanged);
    m_shopInfo = EventBusManager::eventBus().on<GetShopInfoEvent>(
        this, [this](const GetShopInfoEvent&) { Q_EMIT shopAvatarChanged(); });
    // Picks up the tab AppCubit already holds, since the connection above reports later changes
    // only.
    followTab();
}

// The order sets the page index: calendar is 0 in the full list but 1 in the read-only and staff
// lists. The read-only test comes first, so it decides even when the role is "Staff".
QList<AppBottomBarEnum> MainShellModel::typesFor(bool isReadOnly, const QString& role) {
    using T = AppBottomBarEnum;
    if (isReadOnly) {
        return {T::activity, T::calendar, T::chat, T::settings};
    }
    if (role == QStringLiteral("Staff")) {
        return {T::activity, T::calendar, T::settings};
    }
    return {T::calendar, T::customers, T::activity, T::chat, T::settings};
}

// Bar order is separate from page order: for an owner, customers comes first here but is page 1 in
// typesFor.
QList<AppBottomBarEnum> MainShellModel::barItemsFor(bool isReadOnly, const QString& role) {
    using T = AppBottomBarEnum;
    const bool staff = role == QStringLiteral("Staff");
    QList<T> items;
    if (!staff && !isReadOnly) {
        items.append(T::customers);
    }
    items.append(T::activity);
    items.append(T::calendar);
    if (!staff) {
        items.append(T::chat);
    }
    items.append(T::settings);
    return items;
}

QString MainShellModel::badgeTextFor(int unreadCount) {
    if (unreadCount < 1) {
        return {};
    }
    return unreadCount < 100 ? QString::number(unreadCount) : QStringLiteral("+99");
}

QString MainShellModel::nameOf(AppBottomBarEnum tab) {
    switch (tab) {
        case AppBottomBarEnum::customers:
            return QStringLiteral("Customers");
        case AppBottomBarEnum::activity:
            return QStringLiteral("Notifications");
        case AppBottomBarEnum::calendar:
            return QStringLiteral("Calendar");
        case AppBottomBarEnum::chat:
            return QStringLiteral("Chat");
        case AppBottomBarEnum::settings:
            return QStringLiteral("Settings");
    }
    // Reached only by a value outside the enumerators, which a cast from int can produce.
    return {};
}

QString MainShellModel::iconOf(AppBottomBarEnum tab) {
    switch (tab) {
        case AppBottomBarEnum::customers:
            return QStringLiteral("assets/icons/ic_user.svg");
        case AppBottomBarEnum::activity:
            return QStringLiteral("assets/icons/ic_bell_1.svg");
        case AppBottomBarEnum::calendar:
            return QStringLiteral("assets/icons/ic_calendar.svg");
        case AppBottomBarEnum::chat:
            return QStringLiteral("assets/icons/ic_chat_v2.svg");
        case AppBottomBarEnum::settings:
            return QStringLiteral("assets/icons/ic_setting.svg");
    }
    return {};
}

QVariantList MainShellModel::tabs() const {
    return toVariants(m_types);
}

QVariantList MainShellModel::barItems() const {
    QVariantList out;
    for (AppBottomBarEnum t : m_barItems) {
        // Each entry carries its tab value because its position in the bar is not a page index.
        out.append(QVariantMap{{QStringLiteral("tab"), static_cast<int>(t)},
                               {QStringLiteral("icon"), iconOf(t)},
                               {QStringLiteral("name"), nameOf(t)}});
    }
    return out;
}

QString MainShellModel::badgeText() const {
    return badgeTextFor(m_notifications.state().unreadCount);
}

QString MainShellModel::shopAvatar() const {
    return DataConstants::shopData.avatar.value_or(QString());
}

// The number comes from QML unchecked; one that matches no tab falls through to the empty page.
QUrl MainShellModel::pageUrl(int tab) const {
    switch (static_cast<AppBottomBarEnum>(tab)) {
        case AppBottomBarEnum::calendar:
            return RoutesManager::pageUrl(
                QStringLiteral("screens/appointment_list/AppointmentListPage.qml"));
        case AppBottomBarEnum::customers:
            return RoutesManager::pageUrl(
                QStringLiteral("screens/settings/customer/CustomerListScreen.qml"));
        case AppBottomBarEnum::activity:
            return RoutesManager::pageUrl(QStringLiteral("screens/notification/ActivityPage.qml"));
        case AppBottomBarEnum::chat:
            return RoutesManager::pageUrl(QStringLiteral("screens/chat_ai/Conversations.qml"));
        case AppBottomBarEnum::settings:
            return RoutesManager::pageUrl(QStringLiteral("screens/settings/SettingPage.qml"));
    }
    return RoutesManager::pageUrl(QStringLiteral("routes/EmptyPage.qml"));
}

bool MainShellModel::keepsAlive(int tab) {
    return static_cast<AppBottomBarEnum>(tab) != AppBottomBarEnum::activity;
}

// Nothing is stored here. AppCubit holds the chosen tab, and this model changes only when
// followTab sees it, so selections made elsewhere in the app take the same path.
void MainShellModel::selectTab(int tab) {
    m_appCubit.onChangeNav(static_cast<AppBottomBarEnum>(tab));
}

void MainShellModel::followTab() {
    const AppBottomBarEnum tab = m_appCubit.state().tab;
    // For staff, settings gives 2 while customers gives -1, and then the current page stays.
    const qsizetype index = m_types.indexOf(tab);
    if (index < 0) {
        return;  // a tab this user does not have is ignored
    }
    // The index is compared too because the initial pair is calendar with 0. For staff, calendar
    // sits at 1, so the tab alone would look unchanged and the index would stay wrong.
    if (tab != m_currentTab || index != m_currentIndex) {
        // Both fields are written before the signal, as currentTab and currentIndex share it and
        // QML may read either at once.
        m_currentTab = tab;
        m_currentIndex = static_cast<int>(index);
        Q_EMIT currentIndexChanged();
    }
}

void MainShellModel::start() {
    if (m_started) {
        return;
    }
    // Set before the steps run, so a repeated call at any point cannot start a second listener or
    // fetch.
    m_started = true;
    startListener();
    SyncTimezoneIsolate::syncTimezone(this);
    m_appCubit.getAppVersion();
    // Resets the tab to calendar whatever AppCubit held before; the index follows through
    // followTab.
    m_appCubit.onChangeNav(AppBottomBarEnum::calendar);
    m_notifications.fetch();
    NotificationCubit::onMessageReceived();
    // The first page of the unfiltered customer list.
    if (AppNavigator* navigator = navigatorKey(); navigator && navigator->rootScope()) {
        navigator->rootScope()->customerCubit()->search(QString());
    }
}

// Counterpart of startListener: the listener is reached through static calls, not owned by this
// object, so destroying the model alone would not stop it.
void MainShellModel::onClose() {
    FireStoreManager::cancelListening();
}
