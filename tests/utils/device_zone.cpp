// The device's own zone for this test binary, set before anything reads local time, so
// that device-local and shop-zone results differ in every test (Berlin also changes to
// summer time on 2024-03-31 and back on 2024-10-27).
#include <QByteArray>
#include <ctime>

namespace {

const bool deviceZoneSet = [] {
    qputenv("TZ", QByteArrayLiteral("Europe/Berlin"));
    tzset();
    return true;
}();

}  // namespace
