#pragma once

#include <QList>
#include <QRgb>
#include <QString>

// One card colour pair: header, then body (32-bit ARGB).
struct CalendarColor {
    QRgb header = 0;
    QRgb body = 0;

    // The fixed palette of 22 pairs.
    static const QList<CalendarColor>& colors();
    // The pair at (sum of the text's UTF-16 code units) modulo the palette's length.
    static CalendarColor getRandomColor(const QString& text);

    friend bool operator==(const CalendarColor&, const CalendarColor&) = default;
};
