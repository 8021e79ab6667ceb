#pragma once

#include <QObject>

#include "app/app_bottom_bar_enum.h"

// The application-wide state: the selected tab. It has no value equality on purpose:
// every emitted state is a new one, and listeners compare the tab.
struct AppState {
    Q_GADGET
    Q_PROPERTY(AppBottomBarEnum tab MEMBER tab)
public:
    AppBottomBarEnum tab = AppBottomBarEnum::calendar;
};
