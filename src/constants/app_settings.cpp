/*
 * Finds the settings file and reads it into a flat map of strings. locateSettingsFile tries the
 * command line, then the environment, then the default folders, and records each path it tried;
 * fromFile then loads a path into memory, so later lookups don't touch the disk.
 */
#include "constants/app_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

std::optional<AppSettings> AppSettings::fromFile(const QString& path) {
    const QFileInfo info(path);
    // Tested first because QSettings reports no error for a file that doesn't exist.
    if (!info.isFile() || !info.isReadable()) {
        return std::nullopt;
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        return std::nullopt;
    }
    AppSettings settings;
    settings.m_sourcePath = info.absoluteFilePath();
    const QStringList keys = ini.allKeys();
    for (const QString& key : keys) {
        // Keys inside an ini section carry its name, as in "section/key". Trimming turns a value
        // of only spaces into an empty one, which contains() counts as absent; fromValues() stores
        // its values untrimmed.
        settings.m_values.insert(key, ini.value(key).toString().trimmed());
    }
    return settings;
}

AppSettings AppSettings::fromValues(QHash<QString, QString> values) {
    AppSettings settings;
    settings.m_values = std::move(values);
    return settings;
}

QString AppSettings::value(const QString& key) const {
    return m_values.value(key);
}

bool AppSettings::contains(const QString& key) const {
    return !m_values.value(key).isEmpty();
}

SettingsLocation locateSettingsFile(const QStringList& arguments) {
    SettingsLocation location;
    const auto consider = [&location](const QString& candidate) {
        if (candidate.isEmpty()) {
            return false;
        }
        location.looked.append(candidate);
        if (QFileInfo(candidate).isFile()) {
            location.path = candidate;
            return true;
        }
        return false;
    };

    const qsizetype flag = arguments.indexOf(QStringLiteral("--config"));
    if (flag >= 0) {
        // An explicit path is the only place looked at: a typo must not silently fall
        // back to another file.
        consider(flag + 1 < arguments.size() ? arguments.at(flag + 1) : QString());
        return location;
    }
    const QString fromEnv = qEnvironmentVariable("PLUMEO_CONFIG");
    // A variable set to an empty text counts as unset, but a non-empty one ends the search even if
    // its file is missing.
    if (!fromEnv.isEmpty()) {
        consider(fromEnv);
        return location;
    }
    // applicationDirPath() needs an application object, so the current folder stands in before one
    // exists.
    const QString exeDir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (consider(QDir(exeDir).filePath(QStringLiteral("plumeo.ini")))) {
        return location;
    }
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    consider(QDir(configDir).filePath(QStringLiteral("plumeo.ini")));
    return location;
}
