#pragma once

#include <QList>
#include <QString>
#include <optional>

// The inputs of the staff details form that can carry an error.
enum class EnterInfoEnum { name, phone, notes, email, loginPassword, bufferTime };

// One validation error: the input and its message.
struct EnterErrorModel {
    EnterInfoEnum input = EnterInfoEnum::name;
    QString message;

    friend bool operator==(const EnterErrorModel&, const EnterErrorModel&) = default;
};

// A staff member's role as the details form keeps it.
enum class UserRole { staff, receptionist };

// "Staff" or "Receptionist".
QString userRoleText(UserRole role);
// The role as saved: its text in upper case.
QString userRoleWire(UserRole role);
// staff for exactly "STAFF", receptionist for exactly "RECEPTIONIST", else none.
std::optional<UserRole> userRoleByString(const std::optional<QString>& text);

// What a state announces; all kinds carry the same four values.
enum class EnterStaffInfoKind {
    // Filled from the record, and the first state: every part redraws.
    StaffInfoState,
    // A save attempt validated the texts: the inputs redraw.
    StaffInfoErrors,
    // The login switch changed.
    StaffLoginState,
    // The online-booking switch changed.
    StaffInfoChangeBookingOnline,
};

// Compared on its four values, not on its kind.
struct EnterStaffInfoState {
    EnterStaffInfoKind kind = EnterStaffInfoKind::StaffInfoState;
    bool isBookingOnline = true;
    UserRole role = UserRole::staff;
    QList<EnterErrorModel> errors;
    bool isAllowLogin = false;

    friend bool operator==(const EnterStaffInfoState& a, const EnterStaffInfoState& b) {
        return a.isBookingOnline == b.isBookingOnline && a.role == b.role && a.errors == b.errors &&
               a.isAllowLogin == b.isAllowLogin;
    }
};
