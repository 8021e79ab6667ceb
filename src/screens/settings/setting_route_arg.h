#pragma once

#include <QMetaType>

// The argument with which the booking form's service search opens the settings menu.
// It carries nothing that the page reads.
struct SettingRouteArg {
    friend bool operator==(const SettingRouteArg&, const SettingRouteArg&) = default;
};

Q_DECLARE_METATYPE(SettingRouteArg)
