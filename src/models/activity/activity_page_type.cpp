/*
 * Gives an activity page its title text; a value outside the enum yields an empty string.
 */
#include "models/activity/activity_page_type.h"

QString activityPageTypeTitle(ActivityPageType type) {
    switch (type) {
        case ActivityPageType::notification:
            return QStringLiteral("Notification");
        case ActivityPageType::activity:
            return QStringLiteral("Activities");
    }
    return QString();
}
