#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// The deployment's settings: secrets, options and the base URL of every service role,
// read from an INI file outside the code (config/plumeo.example.ini documents the keys).
class AppSettings {
public:
    AppSettings() = default;

    // Reads every key of the file; an unreadable or malformed file gives no settings.
    static std::optional<AppSettings> fromFile(const QString& path);
    // Settings given in code (tests).
    static AppSettings fromValues(QHash<QString, QString> values);

    // The value of "group/key", or the empty text when the file has none.
    QString value(const QString& key) const;
    bool contains(const QString& key) const;
    const QString& sourcePath() const { return m_sourcePath; }

private:
    QHash<QString, QString> m_values;
    QString m_sourcePath;
};

// Where the settings file is looked for, in order: --config PATH, the environment
// variable PLUMEO_CONFIG, plumeo.ini beside the executable, plumeo.ini in the user's
// configuration folder.
struct SettingsLocation {
    QString path;        // the file found, or empty
    QStringList looked;  // every place that was tried, for the start-up message
};

SettingsLocation locateSettingsFile(const QStringList& arguments);
