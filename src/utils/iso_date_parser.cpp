/*
 * Turns ISO-8601 text into a QDateTime: one anchored pattern splits the fields, the code checks
 * the ranges the pattern leaves open, and the designator decides between UTC and local time.
 * parseIsoDateTimeOrThrow only swaps the empty result for an exception.
 */
#include "utils/iso_date_parser.h"

#include <QRegularExpression>

namespace {

// parseIsoDateTime relies on the group numbers: 1 to 3 date, 4 to 6 time, 7 fraction, 8 whole
// designator, 9 sign, 10 and 11 offset. The pattern is built once, on first use.
const QRegularExpression& isoPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("\\A(\\d{4})-?(\\d\\d)-?(\\d\\d)"
                       "(?:[T ](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
                       "( ?[Zz]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?\\z"));
    return pattern;
}

// An absent group counts as 0, so "2024-07-04T09" reads as 09:00:00.
int capturedInt(const QRegularExpressionMatch& m, int group) {
    return m.hasCaptured(group) ? m.captured(group).toInt() : 0;
}

}  // namespace

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    const QRegularExpressionMatch m = isoPattern().match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    QDate date(capturedInt(m, 1), capturedInt(m, 2), capturedInt(m, 3));
    if (!date.isValid()) {
        return std::nullopt;
    }
    const int hour = capturedInt(m, 4);
    const int minute = capturedInt(m, 5);
    const int second = capturedInt(m, 6);
    const QString fraction = m.captured(7);
    // Padding on the right keeps the place value: "5" becomes 500 ms, and "123456" is cut to 123.
    const int millisecond =
        fraction.isEmpty() ? 0 : fraction.left(3).leftJustified(3, u'0').toInt();
    // "2024-07-04T24:00" becomes July 5 at 00:00, with hour % 24 below giving the 0; 24:30 is
    // refused.
    if (hour == 24 && minute == 0 && second == 0 && millisecond == 0) {
        date = date.addDays(1);
    } else if (hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const QTime time(hour % 24, minute, second, millisecond);

    if (!m.hasCaptured(8)) {
        const QDateTime local(date, time, Qt::LocalTime);
        return local.isValid() ? std::optional<QDateTime>(local) : std::nullopt;
    }
    int offsetSeconds = 0;
    // Without a sign the designator is Z, and the offset stays 0.
    if (m.hasCaptured(9)) {
        const int offsetHours = capturedInt(m, 10);
        const int offsetMinutes = capturedInt(m, 11);
        if (offsetHours > 23 || offsetMinutes > 59) {
            return std::nullopt;
        }
        offsetSeconds = (offsetHours * 60 + offsetMinutes) * 60;
        if (m.captured(9) == QLatin1String("-")) {
            offsetSeconds = -offsetSeconds;
        }
    }
    // Local time minus offset is UTC: 09:30+07:00 gives 02:30.
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

QDateTime parseIsoDateTimeOrThrow(const QString& text) {
    std::optional<QDateTime> parsed = parseIsoDateTime(text);
    if (!parsed) {
        throw DateFormatError();
    }
    return *parsed;
}
