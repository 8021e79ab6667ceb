/*
 * Maps each calendar view to a fixed text and back; reading searches the texts that writing
 * produces, so the two directions agree.
 */
#include "screens/settings/default_view/view_type.h"

namespace default_view {

QString viewTypeText(ViewType type) {
    switch (type) {
        case ViewType::agenda:
            return QStringLiteral("Agenda");
        case ViewType::day:
            return QStringLiteral("Day");
        case ViewType::setting:
            return QStringLiteral("Setting");
    }
    // Reached only by a number cast to ViewType that matches no enumerator.
    return {};
}

std::optional<ViewType> getViewType(const std::optional<QString>& text) {
    for (ViewType t : {ViewType::agenda, ViewType::day, ViewType::setting}) {
        if (text && *text == viewTypeText(t)) {
            return t;
        }
    }
    return std::nullopt;
}

}  // namespace default_view
