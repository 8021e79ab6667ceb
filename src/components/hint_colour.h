#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

#include "components/theme/theme.h"

// Hints that stay readable on their field's fill: a hint colour whose contrast against
// the fill is under 3:1 gives way to the theme's hint colour.
class HintColour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr QRgb kMuted = theme::rgb::hint;
    static constexpr double kMinContrast = 3.0;

    using QObject::QObject;

    // The contrast ratio of two opaque colours, from 1 (alike) to 21 (black on white).
    static double contrast(const QColor& a, const QColor& b);
    // The hint as given when it reads on the fill, else the theme's hint colour.
    Q_INVOKABLE static QColor readable(const QColor& hint, const QColor& fill);
};
