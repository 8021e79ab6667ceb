#include "utils/date_pattern.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>
#include <unordered_map>

namespace {

// The field letters of the patterns; every other letter stands for itself.
bool isFieldLetter(QChar c) {
    return QStringView(u"GyMkSEahKHcLQdDmsvzZ").contains(c);
}

// Quotes the letters that are not fields, so that the ICU formatter prints them as
// they stand instead of rejecting them.
QString quoteLiteralLetters(const QString& pattern) {
    QString out;
    out.reserve(pattern.size() + 8);
    bool inQuote = false;
    for (const QChar c : pattern) {
        if (c == u'\'') {
            inQuote = !inQuote;
            out += c;
        } else if (!inQuote && c.unicode() < 128 && c.isLetter() && !isFieldLetter(c)) {
            out += u'\'';
            out += c;
            out += u'\'';
        } else {
            out += c;
        }
    }
    return out;
}

icu::UnicodeString toIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Building a formatter loads locale data and costs far more than formatting, so each
// thread keeps the formatters of the patterns it has used. They all format in GMT with
// the one locale, so reusing them changes no result.
const icu::SimpleDateFormat* formatterFor(const QString& pattern) {
    constexpr qsizetype maxCached = 64;
    thread_local std::unordered_map<QString, std::unique_ptr<icu::SimpleDateFormat>> cache;
    if (const auto found = cache.find(pattern); found != cache.end()) {
        return found->second.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale("en_US");
    auto calendar =
        std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), locale, status);
    // Gregorian rules for every year, as the date types of the rest of the code use.
    calendar->setGregorianChange(-1e17, status);
    auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(quoteLiteralLetters(pattern)),
                                                          locale, status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    format->adoptCalendar(calendar.release());
    if (static_cast<qsizetype>(cache.size()) >= maxCached) {
        cache.clear();
    }
    return cache.emplace(pattern, std::move(format)).first->second.get();
}

}  // namespace

QString formatDatePattern(const QDateTime& value, const QString& pattern) {
    if (!value.isValid()) {
        return QString();
    }
    const icu::SimpleDateFormat* format = formatterFor(pattern);
    if (!format) {
        return QString();
    }
    // The wall-clock fields of the value, read in its own zone, are formatted as a GMT
    // time: the result shows exactly the fields that the rest of the code computes with.
    const QDateTime wallClock(value.date(), value.time(), Qt::UTC);
    icu::UnicodeString out;
    format->format(static_cast<UDate>(wallClock.toMSecsSinceEpoch()), out);
    return fromIcu(out);
}
