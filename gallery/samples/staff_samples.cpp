#include "gallery_sample.h"

#include <QString>
#include <QVariant>

QList<GallerySample> gallery_samples::staff() {
    return {
        {.route = QStringLiteral("/staffPermissions"),
         .state = QStringLiteral("loaded"),
         .argument = [] { return QVariant(QStringLiteral("staff-1")); }},
        {.route = QStringLiteral("/staffPermissions"),
         .state = QStringLiteral("empty"),
         .argument = [] { return QVariant(QStringLiteral("staff-4")); }},
    };
}
