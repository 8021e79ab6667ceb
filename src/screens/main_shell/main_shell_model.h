#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QUrl>
#include <QVariantList>

#include "app/app_bottom_bar_enum.h"
#include "core/base/base_cubit.h"
#include "core/events/event_bus.h"

class AppCubit;
class NotificationCubit;

// The view state of the main shell: which tabs the user has, which page shows, the
// bottom bar's items and badge; its start and end steps. Owned by the "/mainShell" route.
class MainShellModel : public BaseCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the route")
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QVariantList barItems READ barItems CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentIndexChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY badgeTextChanged)
    Q_PROPERTY(QString shopAvatar READ shopAvatar NOTIFY shopAvatarChanged)
public:
    MainShellModel(AppCubit& appCubit, NotificationCubit& notifications, QObject* parent = nullptr);

    // The tabs of a user, in page order: read-only first, then the role.
    static QList<AppBottomBarEnum> typesFor(bool isReadOnly, const QString& role);
    // The bottom bar's tabs, left to right: by role and read-only flag.
    static QList<AppBottomBarEnum> barItemsFor(bool isReadOnly, const QString& role);
    // Nothing below 1, the count below 100, "+99" from 100 on.
    static QString badgeTextFor(int unreadCount);
    // The bar's icon of a tab.
    static QString iconOf(AppBottomBarEnum tab);
    // What assistive technology calls the tab.
    static QString nameOf(AppBottomBarEnum tab);

    QVariantList tabs() const;
    QVariantList barItems() const;
    int currentIndex() const { return m_currentIndex; }
    int currentTab() const { return static_cast<int>(m_currentTab); }
    QString badgeText() const;
    QString shopAvatar() const;

    // The page component of a tab.
    Q_INVOKABLE QUrl pageUrl(int tab) const;
    // Whether a tab's page stays alive when another tab shows (all but activity).
    Q_INVOKABLE static bool keepsAlive(int tab);
    Q_INVOKABLE void selectTab(int tab);

    // The shell's start steps (once, when its page is first shown).
    Q_INVOKABLE void start();

Q_SIGNALS:
    void currentIndexChanged();
    void badgeTextChanged();
    void shopAvatarChanged();

protected:
    // The shell's end: the realtime listener stops.
    void onClose() override;

private:
    void followTab();

    AppCubit& m_appCubit;
    NotificationCubit& m_notifications;
    QList<AppBottomBarEnum> m_types;
    QList<AppBottomBarEnum> m_barItems;
    AppBottomBarEnum m_currentTab = AppBottomBarEnum::calendar;
    int m_currentIndex = 0;
    bool m_started = false;
    EventBus::Subscription m_shopInfo;
};
