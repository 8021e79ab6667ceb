/*
 * Classes a window by its shorter side, so swapping width and height changes nothing.
 */
#include "components/device_class.h"

#include <algorithm>
#include <cmath>

bool DeviceClass::isTabletSize(qreal width, qreal height) {
    const qreal shortest = std::min(width, height);
    // Both sides are tested because std::min(width, NaN) returns width and would hide the NaN.
    return std::isnan(width) || std::isnan(height) || shortest >= 550;
}
