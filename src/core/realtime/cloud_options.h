#pragma once

#include <QString>

class AppSettings;

// The cloud project's options, from the settings file (group "cloud").
struct CloudOptions {
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    // Base address of the document database's REST interface.
    QString databaseUrl;
    // Base address of the anonymous sign-in; the database address when not set.
    QString authUrl;
    QString storageBucket;

    static CloudOptions fromSettings(const AppSettings& settings);
    bool isComplete() const {
        return !apiKey.isEmpty() && !projectId.isEmpty() && !databaseUrl.isEmpty();
    }
};
