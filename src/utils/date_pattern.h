#pragma once

#include <QDateTime>
#include <QString>

// Formats a date-time with a Unicode (LDML) date pattern in English (United States):
// y year, M month, d day, E weekday, h hour 1-12, H hour 0-23, m minute, s second,
// S fraction, a AM/PM marker; text between single quotes is literal, and so is any
// other letter ("yyyy-MM-ddTHH:mm:ss" keeps its T). The calendar fields are those of the
// value in its own zone. The patterns of this application carry no zone fields.
QString formatDatePattern(const QDateTime& value, const QString& pattern);
