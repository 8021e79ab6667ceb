/*
 * Keeps the JSON value, title and phrase of the activity types in one table indexed by the enum's
 * numeric value. The text functions read a row directly, while the converter searches the rows to
 * get from JSON text back to a type. Both directions rely on the rows standing in the enum's
 * declaration order.
 */
#include "models/activity/activity_type.h"

#include <array>

namespace {

struct Traits {
    const char* value;
    const char* title;
    const char* phrase;
};

// Extra rows fail to compile, but missing ones would leave null pointers at the end, so a new type
// needs its row at the matching position.
constexpr std::array<Traits, kActivityTypeCount> kTraits{{
    {"All", "All", "All"},
    {"CREATE_APPOINTMENT", "Create", "created appointment"},
    {"CREATE_BLOCKED_TIME", "Create", "created blocked time"},
    {"EDIT_APPOINTMENT", "Edit", "edited appointment"},
    {"EDIT_BLOCKED_TIME", "Edit", "edited blocked time"},
    {"DELETE_APPOINTMENT", "Delete", "cancelled appointment"},
    {"DELETE_BLOCKED_TIME", "Delete", "cancelled blocked time"},
    {"UPDATE_APPOINTMENT_STATUS", "Edit", "updated appointment"},
    {"CREATE_STAFF", "Create", "created staff"},
    {"EDIT_STAFF", "Edit", "edited staff"},
    {"DELETE_STAFF", "Delete", "deleted staff"},
    {"CREATE_TIME_OFF", "Create", "created time off"},
    {"EDIT_TIME_OFF", "Edit", "edited time off"},
    {"DELETE_TIME_OFF", "Delete", "cancelled time off"},
    {"CREATE_CATEGORY", "Create", "created category"},
    {"EDIT_CATEGORY", "Edit", "edited category"},
    {"DELETE_CATEGORY", "Delete", "cancelled category"},
    {"CREATE_SERVICE", "Create", "created service"},
    {"EDIT_SERVICE", "Edit", "edited service"},
    {"DELETE_SERVICE", "Delete", "cancelled service"},
}};

// The index is not range-checked; type has to be a declared enumerator.
const Traits& traits(ActivityType type) {
    return kTraits[static_cast<size_t>(type)];
}

}  // namespace

QString activityTypeValue(ActivityType type) {
    return QString::fromLatin1(traits(type).value);
}

QString activityTypeTitle(ActivityType type) {
    return QString::fromLatin1(traits(type).title);
}

QString activityTypePhrase(ActivityType type) {
    return QString::fromLatin1(traits(type).phrase);
}

const QList<ActivityType>& activityTypeQuickFilters() {
    static const QList<ActivityType> filters{ActivityType::all, ActivityType::create,
                                             ActivityType::edit, ActivityType::delete_};
    return filters;
}

std::optional<ActivityType> ActivityTypeConverter::fromJson(const QJsonValue& value) {
    if (!value.isString()) {
        return std::nullopt;
    }
    const QString text = value.toString();
    for (size_t i = 0; i < kTraits.size(); ++i) {
        // The table text is upper-cased before the case-sensitive comparison, so the "All" row
        // matches the text ALL.
        if (QString::fromLatin1(kTraits[i].value).toUpper() == text) {
            return static_cast<ActivityType>(i);
        }
    }
    return std::nullopt;
}

// No type is written as JSON null, which fromJson reads back as none.
QJsonValue ActivityTypeConverter::toJson(std::optional<ActivityType> type) {
    return type ? QJsonValue(activityTypeValue(*type)) : QJsonValue();
}
