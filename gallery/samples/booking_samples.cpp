#include "gallery_sample.h"

QList<GallerySample> gallery_samples::booking() {
    return {};
}
