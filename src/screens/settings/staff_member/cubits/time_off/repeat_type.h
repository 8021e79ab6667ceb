#pragma once

#include <QString>
#include <optional>

// A time off's repeat rule; on the wire and on screen its name in capitals.
enum class RepeatType { daily, weekly, monthly };

// "DAILY", "WEEKLY", "MONTHLY".
QString repeatTypeName(RepeatType type);
// The three names give their type; any other text gives daily.
RepeatType repeatTypeFromText(const std::optional<QString>& text);
// The unit in the singular: "Day", "Week", "Month".
QString repeatUnit(RepeatType type);
// The days one interval step covers: 1, 7 or 30.
int repeatStepDays(RepeatType type);
// "No repeat" without an interval or a type; else "Every 3 Days", "Every 1 Week".
QString repeatText(const std::optional<int>& interval, const std::optional<QString>& type);
