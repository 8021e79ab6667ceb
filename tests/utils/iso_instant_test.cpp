/*
 * Checks parseIsoInstantMs, which reads one strict form of timestamp into epoch milliseconds and
 * returns no value for other text. For each accepted text, parseIsoDateTime must give the same
 * instant, so the two readers cannot drift apart. A refusal does not mean that the text is no
 * date: some refused forms are valid for the general reader.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "utils/iso_date_parser.h"
#include "utils/iso_instant.h"

namespace {

// Gets the expected value from Qt's own calendar, independently of the parser under test.
qint64 utcMs(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC).toMSecsSinceEpoch();
}

TEST(IsoInstant, ReadsTheServiceFormIntoEpochMilliseconds) {
    struct Case {
        const char* text;
        qint64 expected;
    };
    // Fractions are scaled by place and cut, not rounded: .5 is 500 ms and .123999 is 123. The
    // offset is subtracted, so 09:30 at -05:00 is 14:30 UTC, and 00:30 at +01:00 falls back into
    // the previous year. The row before 1970 gives -1, so a negative result is a real instant and
    // cannot serve as an error mark.
    const Case cases[] = {
        {"2024-07-04T09:30:00Z", utcMs(2024, 7, 4, 9, 30, 0)},
        {"2024-07-04T09:30:00z", utcMs(2024, 7, 4, 9, 30, 0)},
        {"2024-07-04T09:30:00.123Z", utcMs(2024, 7, 4, 9, 30, 0, 123)},
        {"2024-07-04T09:30:00.5Z", utcMs(2024, 7, 4, 9, 30, 0, 500)},
        {"2024-07-04T09:30:00.123999Z", utcMs(2024, 7, 4, 9, 30, 0, 123)},
        {"2024-07-04T09:30:00-05:00", utcMs(2024, 7, 4, 14, 30, 0)},
        {"2024-07-04T09:30:00.250+05:45", utcMs(2024, 7, 4, 3, 45, 0, 250)},
        {"2024-01-01T00:30:00+01:00", utcMs(2023, 12, 31, 23, 30, 0)},
        {"2024-02-29T23:59:59Z", utcMs(2024, 2, 29, 23, 59, 59)},
        {"1969-12-31T23:59:59.999Z", -1},
        {"1900-03-01T00:00:00Z", utcMs(1900, 3, 1, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const std::optional<qint64> ms = parseIsoInstantMs(text);
        // Ends the test before an empty optional is dereferenced below.
        ASSERT_TRUE(ms.has_value()) << c.text;
        EXPECT_EQ(*ms, c.expected) << c.text;
        // The general reader agrees on the same instant.
        EXPECT_EQ(parseIsoDateTime(text)->toMSecsSinceEpoch(), c.expected) << c.text;
    }
}

TEST(IsoInstant, LeavesEverythingElseToTheGeneralReader) {
    // Each text departs from the accepted form in a small way: a missing part, a field out of
    // range, a day the month lacks, a sign or letter among digits, or trailing characters. Hour 24
    // is refused here, although the general reader takes it as the next midnight.
    const char* const texts[] = {
        "",
        "2024-07-04",
        "2024-07-04T09:30:00",       // no zone: the device's wall clock
        "2024-07-04 09:30:00Z",      // a blank for T
        "20240704T093000Z",          // basic form
        "2024-07-04T09:30Z",         // no seconds
        "2024-07-04T09:30:00+0500",  // offset without a colon
        "2024-07-04T09:30:00+05",
        "2024-07-04T24:00:00Z",
        "2024-13-04T09:30:00Z",
        "2023-02-29T09:30:00Z",
        "2024-04-31T09:30:00Z",
        "2024-07-04T09:60:00Z",
        "2024-07-04T09:30:60Z",
        "2024-07-04T09:30:00+24:00",
        "2024-07-04T09:30:00+05:60",
        "2024-07-04T09:30:00.Z",
        "2024-07-04T09:30:00ZZ",
        "2024-07-04T09:30:00Z ",
        "2024-07-04T09:30:00+05:00x",
        "2024-O7-04T09:30:00Z",
        "+024-07-04T09:30:00Z",
        "2024-07-04T09:3a:00Z",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(parseIsoInstantMs(QString::fromLatin1(text)).has_value()) << text;
    }
}

}  // namespace
