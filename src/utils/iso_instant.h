#pragma once

#include <QStringView>
#include <QtGlobal>
#include <optional>

// Reads the service's own date-time form, "2024-07-04T09:30:00Z",
// "2024-07-04T09:30:00.123Z" or "2024-07-04T09:30:00-05:00" (a fraction of any length,
// cut to milliseconds; "Z", "z" or an offset of hours and minutes), straight into
// milliseconds since the epoch: no regular expression and no QDateTime. Anything else,
// other ISO-8601 forms included, gives none, so a caller can fall back to the general
// reader (parseIsoDateTime). Out-of-range fields (month 13, February 30, 24:00) give none.
std::optional<qint64> parseIsoInstantMs(QStringView text);
