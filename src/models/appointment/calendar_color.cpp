#include "models/appointment/calendar_color.h"

const QList<CalendarColor>& CalendarColor::colors() {
    static const QList<CalendarColor> palette{
        {0xFF8FC8FF, 0xFFE9F3FF}, {0xFFF7A6B3, 0xFFFDEDEF}, {0xFFC3A5E7, 0xFFF9F7FE},
        {0xFFFFC05E, 0xFFFFF2DE}, {0xFF57C0B5, 0xFFDDF2F0}, {0xFFFFBBE0, 0xFFFFF1F9},
        {0xFFFFBFA3, 0xFFFFEFE8}, {0xFFFFD6A5, 0xFFFFF4E9}, {0xFFAFCBFF, 0xFFF1F6FF},
        {0xFFFF9CEE, 0xFFFFF0FB}, {0xFFD5AAFF, 0xFFF8F3FF}, {0xFFFFE5B4, 0xFFFFF8ED},
        {0xFFF5B9A3, 0xFFFFF0EB}, {0xFFB8D1FF, 0xFFF2F7FF}, {0xFFE2A5FF, 0xFFFAF0FF},
        {0xFFFFD2DD, 0xFFFFF6F8}, {0xFF7FD1D1, 0xFFE5F6F6}, {0xFFF6C37B, 0xFFFFF6E7},
        {0xFF95D2C6, 0xFFE6F7F4}, {0xFFFFB7B2, 0xFFFFEFEF}, {0xFFB5B9FF, 0xFFF3F4FF},
        {0xFFFFA8A8, 0xFFFFECEC},
    };
    return palette;
}

CalendarColor CalendarColor::getRandomColor(const QString& text) {
    quint64 sum = 0;
    for (const QChar c : text) {
        sum += c.unicode();
    }
    const QList<CalendarColor>& palette = colors();
    return palette.at(static_cast<qsizetype>(sum % static_cast<quint64>(palette.size())));
}
