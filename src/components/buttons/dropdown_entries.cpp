#include "components/buttons/dropdown_entries.h"

#include "utils/app_utils.h"

QString DropdownEntries::entryText(const QJSValue& item, bool minutes,
                                   const QJSValue& labelFunction) const {
    if (minutes) {
        return AppUtils::convertIntToHour(item.toInt());
    }
    if (labelFunction.isCallable()) {
        QJSValue function = labelFunction;
        return function.call({item}).toString();
    }
    return item.toString();
}
