/*
 * Reads each option from the settings under its "cloud/" key; "apiKey" is looked up as
 * "cloud/apiKey".
 */
#include "core/realtime/cloud_options.h"

#include "constants/app_settings.h"

CloudOptions CloudOptions::fromSettings(const AppSettings& settings) {
    const auto v = [&settings](const char* key) {
        return settings.value(QStringLiteral("cloud/") + QString::fromLatin1(key));
    };
    // The values are matched to the members by position, so this order must follow the struct's
    // declaration.
    CloudOptions o{v("apiKey"),      v("appId"),   v("messagingSenderId"), v("projectId"),
                   v("databaseUrl"), v("authUrl"), v("storageBucket")};
    if (o.authUrl.isEmpty()) {
        o.authUrl = o.databaseUrl;
    }
    return o;
}
