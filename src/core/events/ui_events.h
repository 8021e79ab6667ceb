#pragma once

#include <QString>
#include <functional>
#include <optional>

struct StaffModel;

// Bus events that carry no records. Events have no value equality: each post is its own.

// A staff member's time off changed.
struct ReloadWorkingHourOfStaff {
    QString staffId;
};

// A duration (minutes) was picked in the blocked-time form.
struct UpdateTheBlockSelectedTime {
    int totalTime = 0;
};

// A start time was picked in a booking or blocked-time form.
struct UpdateTheBlockSelectedStartTime {
    int hour = 0;
    int minute = 0;
};

// Asks the staff form's holder to save, then run onSaved with the saved member after a
// successful save.
struct SaveStaffEvent {
    std::function<void(const StaffModel&)> onSaved;
};

struct SaveStaffSuccessfullyEvent {};
struct ClearStaffSelectedEvent {};

// The staff record's avatar: the uploaded picture's address, or none without a picture.
struct PickImageEvent {
    std::optional<QString> address;
};

struct ModifyServiceSelectedEvent {};
struct ClearServiceSelectedEvent {};

// Enables (true) or disables the save button of an edit form.
struct ActiveButtonEvent {
    bool isActive = false;
};

struct CollapseEvent {};

struct EnterFilterType {
    bool value = false;
};

struct SetDefaultAppointmentColor {};

struct SetDisplayAppointmentCount {
    bool isShow = false;
};

struct UpdateWaitingTime {};
struct EnableColumnAnyone {};
struct UpdateInfoSuccessfully {};
struct GetShopInfoEvent {};

// Posted as an enumeration value: scrolls the business details to its home-page field.
enum class ScrollTo { businessHomeUrl };
