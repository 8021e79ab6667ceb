#pragma once

#include <QString>

// Every key of the preference store. Values are texts unless noted.
namespace PrefKeys {

inline const QString accessToken = QStringLiteral("accessToken");    // credential store
inline const QString refreshToken = QStringLiteral("refreshToken");  // credential store
inline const QString role = QStringLiteral("role");                  // "Admin" or "Staff"
inline const QString mode = QStringLiteral("mode");                  // "calendar" or "checkin"
inline const QString isReadOnly = QStringLiteral("isReadOnly");      // boolean
inline const QString staffId = QStringLiteral("staffId");
inline const QString loginUserId = QStringLiteral("loginUserId");
inline const QString shopId = QStringLiteral("shopId");
inline const QString shopName = QStringLiteral("shopName");
inline const QString shopAvatar = QStringLiteral("shopAvatar");
inline const QString shopPhone = QStringLiteral("shopPhone");
inline const QString shopCount = QStringLiteral("shopCount");  // decimal digits
inline const QString timezone = QStringLiteral("timezone");
inline const QString timezoneData = QStringLiteral("timezoneData");  // list of JSON texts
inline const QString env = QStringLiteral("env");                    // "prod" or "dev"
inline const QString defaultView = QStringLiteral("defaultView");
inline const QString defaultAppointmentColor = QStringLiteral("defaultAppointmentColor");  // bool
inline const QString defaultDisplayAptCount = QStringLiteral("defaultDisplayAptCount");    // bool
inline const QString staffInfo = QStringLiteral("staffInfo");  // JSON text
inline const QString fcmToken = QStringLiteral("fcmToken");
inline const QString updateAlertAtTime = QStringLiteral("updateAlertAtTime");  // ISO-8601

// The two keys kept in the protected credential store instead of the plain file.
inline bool isCredential(const QString& key) {
    return key == accessToken || key == refreshToken;
}

}  // namespace PrefKeys
