/*
 * Chooses the text shown for one dropdown entry. The minutes flag wins even when a label function
 * is given, and a value that is not callable, such as undefined, falls through to the item's own
 * text.
 */
#include "components/buttons/dropdown_entries.h"

#include <QtGlobal>

#include "utils/app_utils.h"

QString DropdownEntries::entryText(const QJSValue& item, bool minutes,
                                   const QJSValue& labelFunction) const {
    if (minutes) {
        return AppUtils::convertIntToHour(item.toInt());
    }
    if (labelFunction.isCallable()) {
        QJSValue function = labelFunction;
        const QJSValue label = function.call({item});
        // An exception thrown in the script arrives as an error value, so it has to be tested for
        // here.
        if (label.isError()) {
            // A broken label function shows the item, not the script's error text.
            qWarning("dropdown: the label function failed: %s", qPrintable(label.toString()));
            return item.toString();
        }
        return label.toString();
    }
    return item.toString();
}
