/*
 * Supplies the current local time from one replaceable source shared by now() and setSource(); an
 * empty source means the system clock.
 */
#include "utils/app_clock.h"

namespace {

AppClock::Source& currentSource() {
    static AppClock::Source source;
    return source;
}

}  // namespace

QDateTime AppClock::now() {
    const Source& source = currentSource();
    return source ? source().toLocalTime() : QDateTime::currentDateTime();
}

void AppClock::setSource(Source source) {
    currentSource() = std::move(source);
}
