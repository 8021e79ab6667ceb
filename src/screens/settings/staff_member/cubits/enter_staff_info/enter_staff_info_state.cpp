/*
 * Turns a role into its display text and its saved form, and back; the saved form is the display
 * text in upper case, so rewording that text changes what userRoleByString has to match.
 */
#include "screens/settings/staff_member/cubits/enter_staff_info/enter_staff_info_state.h"

QString userRoleText(UserRole role) {
    return role == UserRole::receptionist ? QStringLiteral("Receptionist")
                                          : QStringLiteral("Staff");
}

QString userRoleWire(UserRole role) {
    return userRoleText(role).toUpper();
}

std::optional<UserRole> userRoleByString(const std::optional<QString>& text) {
    if (text == QStringLiteral("STAFF")) {
        return UserRole::staff;
    }
    if (text == QStringLiteral("RECEPTIONIST")) {
        return UserRole::receptionist;
    }
    return std::nullopt;
}
