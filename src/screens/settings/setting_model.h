#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include "screens/settings/setting_type.h"

// One entry of the settings menu.
struct SettingModel {
    SettingType type;
    QString icon;  // an asset path; a raster image when it ends in ".png"
    QString title;
    QString subtitle;

    bool isRaster() const { return icon.endsWith(QStringLiteral(".png")); }
    // {type, icon, title, subtitle, raster} for the views.
    QVariantMap toVariant() const;
};

// The owner's and the staff member's entries, each built once at its first use and kept
// for the run (the owner's Customers entry only when the screen is tablet-sized then).
namespace setting_lists {
const QList<SettingModel>& adminSettings();
const QList<SettingModel>& staffSettings();
// The list of the signed-in role.
const QList<SettingModel>& settings();
// The grid's entries: `settings()` then "Switch account" (shop count above 1),
// "Contact support" and "Logout".
QList<SettingModel> gridEntries(int shopCount);
// Forgets both lists (tests, and the gallery before each picture size).
void resetForTests();
}  // namespace setting_lists
