#pragma once

#include <QString>
#include <optional>

namespace default_view {

// The calendar views a user can make the default, with their display texts.
enum class ViewType { agenda, day, setting };

QString viewTypeText(ViewType type);
// "Agenda", "Day" and "Setting" give their view; any other text gives none.
std::optional<ViewType> getViewType(const std::optional<QString>& text);

}  // namespace default_view
