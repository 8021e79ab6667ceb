/*
 * Builds the checks that routes run on their arguments, comparing exact types without converting.
 */
#include "routes/route_arguments.h"

#include <QVariantMap>

namespace route_arguments {

RouteArgumentCheck none() {
    return [](const QVariant&) { return QString(); };
}

RouteArgumentCheck requiredMap() {
    return [](const QVariant& a) {
        return a.metaType() == QMetaType::fromType<QVariantMap>()
                   ? QString()
                   : QStringLiteral("a map required");
    };
}

RouteArgumentCheck staffMemberMap() {
    return [](const QVariant& a) {
        if (!a.isValid() || a.isNull()) {
            return QString();
        }
        if (a.metaType() != QMetaType::fromType<QVariantMap>()) {
            return QStringLiteral("a map or nothing expected");
        }
        // A missing key gives an invalid value whose type is not bool, so {"staffId": "7"} is
        // refused, and so is a flag given as the number 1.
        const QVariant flag = a.toMap().value(QStringLiteral("isWorkingHour"));
        return flag.metaType() == QMetaType::fromType<bool>()
                   ? QString()
                   : QStringLiteral("\"isWorkingHour\" required");
    };
}

}  // namespace route_arguments
