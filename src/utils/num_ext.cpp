/*
 * Groups integers by thousands and rounds doubles by way of decimal text.
 */
#include "utils/num_ext.h"

#include <cmath>

#include "utils/decimal_text.h"

QString NumExt::currency(qint64 value) {
    return decimal_text::groupThousands(QString::number(value));
}

double DoubleExt::toPrecision(double value) {
    // Infinity and NaN skip the trip through text.
    if (!std::isfinite(value)) {
        return value;
    }
    return decimal_text::fixed(value, 2).toDouble();
}
