/*
 * Expands the role table into a compile-time array that serves both the full listing and the
 * lookup by name.
 */
#include "components/theme/theme.h"

#include <algorithm>
#include <array>

namespace theme {

namespace {

#define PLUMEO_THEME_ROW(name, value) Role{#name, value},
constexpr std::array kRoles{PLUMEO_THEME_ROLES(PLUMEO_THEME_ROW)};
#undef PLUMEO_THEME_ROW

}  // namespace

std::span<const Role> roles() {
    return kRoles;
}

QColor colour(std::string_view name) {
    const auto* it = std::find_if(kRoles.begin(), kRoles.end(),
                                  [name](const Role& role) { return role.name == name; });
    // fromRgba keeps the alpha byte: shadow, 0x1A000000, gets alpha 26, where fromRgb would make
    // it opaque.
    return it == kRoles.end() ? QColor() : QColor::fromRgba(it->value);
}

}  // namespace theme
