/*
 * Words a date by how far it lies behind AppClock. timeAgo phrases an elapsed count, while
 * timeAgoV2 chooses a date pattern. Both test larger units before smaller ones, so a later test
 * relies on the earlier ones having failed.
 */
#include "utils/date_texts.h"

#include <cmath>

#include "utils/app_clock.h"
#include "utils/date_pattern.h"

// The relative-time captions, measured against the application's clock.

namespace {

// `one` is a complete caption, while `many` must come without its number, which is put in front
// here: 3 with "days ago" gives "3 days ago".
QString countText(qint64 count, const char* one, const char* many) {
    return count == 1 ? QString::fromLatin1(one)
                      : QString::number(count) + QLatin1Char(' ') + QString::fromLatin1(many);
}

}  // namespace

QString DateTexts::timeAgo(const QDateTime& date) {
    // Whole counts, cut toward zero, of the time elapsed (negative for a future date).
    const qint64 elapsedMs = date.msecsTo(AppClock::now());
    const qint64 seconds = elapsedMs / 1000;
    const qint64 minutes = seconds / 60;
    const qint64 hours = minutes / 60;
    const qint64 days = hours / 24;
    if (days / 7 >= 1) {
        return QStringLiteral("1 week ago");
    }
    if (days >= 1) {
        return countText(days, "1 day ago", "days ago");
    }
    if (hours >= 1) {
        return countText(hours, "1 hour ago", "hours ago");
    }
    if (minutes >= 1) {
        return countText(minutes, "1 minute ago", "minutes ago");
    }
    // A future date has negative counts, fails the tests above and ends here too.
    if (seconds < 3) {
        return QStringLiteral("Just now");
    }
    return QString::number(seconds) + QStringLiteral(" seconds ago");
}

QString DateTexts::timeAgoV2(const QDateTime& date) {
    constexpr double msPerDay = 86'400'000.0;
    const double elapsedDays = static_cast<double>(date.msecsTo(AppClock::now())) / msPerDay;
    // Truncation counts full 24-hour spans: 1.9 days is 1, and half a day ahead is 0, which takes
    // the time form below.
    const double days = std::trunc(elapsedDays);
    const double weeks = std::trunc(elapsedDays / 7.0);
    if (weeks > 1) {
        return formatDatePattern(date, QStringLiteral("MM/dd/yy"));
    }
    if (days == 1) {
        return QStringLiteral("Yesterday");
    }
    if (days > 1) {
        return formatDatePattern(date, QStringLiteral("EEEE"));
    }
    return formatDatePattern(date, QStringLiteral("HH:mm"));
}
