#pragma once

#include <QObject>

namespace AppBottomBar {
Q_NAMESPACE

// The main shell's tabs, in this order.
enum class AppBottomBarEnum { calendar, customers, activity, chat, settings };
Q_ENUM_NS(AppBottomBarEnum)

}  // namespace AppBottomBar

using AppBottomBarEnum = AppBottomBar::AppBottomBarEnum;
