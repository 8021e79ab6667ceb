#pragma once

class AppCubit;
class CheckinCubit;
class CustomerCubit;
class DayOfCalendarCubit;
class NotificationCubit;

// The state holders provided at the root of the view tree for the whole run, as code
// without a view finds them through the navigator (sign-out, AppCubit::ins).
class RootScope {
public:
    virtual ~RootScope() = default;
    virtual CheckinCubit* checkinCubit() const = 0;
    virtual DayOfCalendarCubit* dayOfCalendarCubit() = 0;
    virtual AppCubit* appCubit() = 0;
    virtual NotificationCubit* notificationCubit() const = 0;
    virtual CustomerCubit* customerCubit() const = 0;
};
