#include "gallery_sample.h"

QList<GallerySample> gallery_samples::settings() {
    return {
        {.route = QStringLiteral("/settings")},
        {.route = QStringLiteral("/settings"), .state = QStringLiteral("staff"), .asStaff = true},
        {.route = QStringLiteral("/businessProfile")},
        {.route = QStringLiteral("/businessDetails")},
        {.route = QStringLiteral("/socialMedia")},
        {.route = QStringLiteral("/businessHours")},
        {.route = QStringLiteral("/businessHoursForCreateShop"),
         .state = QStringLiteral("new shop")},
        {.route = QStringLiteral("/holidayHours")},
        {.route = QStringLiteral("/defaultViewSetting")},
        {.route = QStringLiteral("/bookingSetting")},
        {.route = QStringLiteral("/checkinSetting")},
    };
}
