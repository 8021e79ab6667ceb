#include "gallery_sample.h"

QList<GallerySample> gallery_samples::activity() {
    return {
        {QStringLiteral("/activities"), QStringLiteral("loaded"), {}},
        {QStringLiteral("/activities"), QStringLiteral("staff"), {}, true},
    };
}
