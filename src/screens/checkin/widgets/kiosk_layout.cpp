/*
 * Sorts window widths: 599 is compact, exactly 600 is not.
 */
#include "screens/checkin/widgets/kiosk_layout.h"

bool KioskLayout::compact(qreal windowWidth) {
    return windowWidth < kSideBySideFrom;
}
