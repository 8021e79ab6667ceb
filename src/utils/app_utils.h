#pragma once

#include <QCoro/QCoroTask>
#include <QString>

enum class DeviceType { Phone, Tablet };

// Device class, role tests and small helpers that every screen uses.
class AppUtils {
public:
    AppUtils() = delete;

    // Tablet when the shortest side of the application's window is at least 550 logical
    // pixels, else Phone; computed anew at each call, so resizing can change it.
    static DeviceType getDeviceType();
    static bool isTablet();
    static bool isMobile();
    // A "Staff" user on a phone.
    static bool isStaffSide();

    // The application's version ("1.4.2", without the build number).
    static QCoro::Task<QString> getVersion();
    // A duration in minutes: "45 mins", "1 hr ", "1 hr 15 mins", "2 hrs 15 mins".
    static QString convertIntToHour(int minutes);
    // A uniformly random integer from 0 to max - 1; max must be positive.
    static int randomNumber(int max);
    // Removes keyboard focus from the focused field, if any.
    static void unfocus();

    // Ends the session: stops the realtime listener, resets the root state holders and
    // the session caches, clears every preference and opens "/login". Throws
    // std::logic_error at once, clearing nothing, when there is no navigator.
    static QCoro::Task<> logout();
};
