#include "gallery_sample.h"

QList<GallerySample> gallery_samples::settings() {
    return {
        {.route = QStringLiteral("/bookingSetting")},
        {.route = QStringLiteral("/checkinSetting")},
    };
}
