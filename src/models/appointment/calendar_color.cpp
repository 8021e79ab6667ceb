/*
 * Supplies a fixed palette of card colours and picks a pair from it by a text. The pick is
 * repeatable: equal texts get equal colours, with no random source involved.
 */
#include "models/appointment/calendar_color.h"

#include "components/theme/theme.h"

const QList<CalendarColor>& CalendarColor::colors() {
    using namespace theme;
    // Built once, on the first call, and shared by reference afterwards. Reordering, adding or
    // removing pairs changes which colour existing texts receive.
    static const QList<CalendarColor> palette{
        {rgb::calendar01, rgb::calendar01Body}, {rgb::calendar02, rgb::calendar02Body},
        {rgb::calendar03, rgb::calendar03Body}, {rgb::calendar04, rgb::calendar04Body},
        {rgb::calendar05, rgb::calendar05Body}, {rgb::calendar06, rgb::calendar06Body},
        {rgb::calendar07, rgb::calendar07Body}, {rgb::calendar08, rgb::calendar08Body},
        {rgb::calendar09, rgb::calendar09Body}, {rgb::calendar10, rgb::calendar10Body},
        {rgb::calendar11, rgb::calendar11Body}, {rgb::calendar12, rgb::calendar12Body},
        {rgb::calendar13, rgb::calendar13Body}, {rgb::calendar14, rgb::calendar14Body},
        {rgb::calendar15, rgb::calendar15Body}, {rgb::calendar16, rgb::calendar16Body},
        {rgb::calendar17, rgb::calendar17Body}, {rgb::calendar18, rgb::calendar18Body},
        {rgb::calendar19, rgb::calendar19Body}, {rgb::calendar20, rgb::calendar20Body},
        {rgb::calendar21, rgb::calendar21Body}, {rgb::calendar22, rgb::calendar22Body},
    };
    return palette;
}

CalendarColor CalendarColor::getRandomColor(const QString& text) {
    quint64 sum = 0;
    for (const QChar c : text) {
        sum += c.unicode();
    }
    const QList<CalendarColor>& palette = colors();
    // "AB" sums to 65 + 66 = 131, and 131 % 22 = 21 selects the last pair. "BA" gives the same
    // one, and an empty text gives the first.
    return palette.at(static_cast<qsizetype>(sum % static_cast<quint64>(palette.size())));
}
