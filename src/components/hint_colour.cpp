#include "components/hint_colour.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of an sRGB colour.
double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

double HintColour::contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor HintColour::readable(const QColor& hint, const QColor& fill) {
    // A transparent fill shows what lies under the field: judge the hint as it is.
    if (fill.alpha() == 0 || contrast(hint, fill) >= kMinContrast) {
        return hint;
    }
    return QColor::fromRgba(kMuted);
}
