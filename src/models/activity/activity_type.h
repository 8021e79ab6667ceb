#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// An audit action, in this order. Each member carries its JSON value, the title of its
// filter chip and the past-tense phrase of the event sentence.
enum class ActivityType {
    all,
    create,
    createBlock,
    edit,
    editBlock,
    delete_,
    deleteBlock,
    updateStatus,
    createStaff,
    editStaff,
    deleteStaff,
    createTimeOff,
    editTimeOff,
    deleteTimeOff,
    createCategory,
    editCategory,
    deleteCategory,
    createService,
    editService,
    deleteService,
};

inline constexpr int kActivityTypeCount = 20;

// "CREATE_APPOINTMENT", ...; "All" for `all`.
QString activityTypeValue(ActivityType type);
// "All", "Create", "Edit" or "Delete".
QString activityTypeTitle(ActivityType type);
// "created appointment", ...
QString activityTypePhrase(ActivityType type);

// The filter chips of the activity page: all, create, edit, delete.
const QList<ActivityType>& activityTypeQuickFilters();

struct ActivityTypeConverter {
    // The first member whose JSON value, upper-cased, equals the text exactly ("ALL"
    // reads as `all`, "All" as none); none for a value that is not a text.
    static std::optional<ActivityType> fromJson(const QJsonValue& value);
    // The member's JSON value as it is; null for none.
    static QJsonValue toJson(std::optional<ActivityType> type);
};
