#pragma once

#include <QString>

// The pages of the activity tab.
enum class ActivityPageType { notification, activity };

// "Notification" or "Activities".
QString activityPageTypeTitle(ActivityPageType type);
