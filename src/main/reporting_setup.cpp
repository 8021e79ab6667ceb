/*
 * Builds the settings crash reporting starts with and announces the boot through it. The options
 * carry the release name and a log hook, which the reporter runs later on an entry it is about to
 * send. The boot announcement goes through the reporter's scope and the logger, so it comes after
 * the start.
 */
#include "main/reporting_setup.h"

#include <QDir>
#include <QStandardPaths>

#include "core/logging/app_logger.h"
#include "main/build_info.h"

namespace reporting_setup {

QString releaseName(const QString& version, const QString& buildNumber) {
    // Version "1.4.0" and build "27" give a name ending in "@1.4.0+27".
    return build_info::packageName() + QLatin1Char('@') + version + QLatin1Char('+') + buildNumber;
}

std::optional<LogEntry> beforeSendLog(LogEntry entry, const QString& version,
                                      const QString& buildNumber) {
    if (entry.level == LogLevel::Trace || entry.level == LogLevel::Debug) {
        return std::nullopt;
    }
    const std::pair<QString, QString> added[] = {
        {QStringLiteral("platform"), build_info::platformName()},
        {QStringLiteral("app.version"), version},
        {QStringLiteral("app.build"), buildNumber}};
    for (const auto& [key, value] : added) {
        // A value the entry already carries wins. The boot entry brings these three keys itself,
        // so nothing is added to it twice.
        if (!entry.hasAttribute(key)) {
            entry.attributes.append({key, value});
        }
    }
    return entry;
}

CrashReporting::Options options(const QString& dsn, const QString& version,
                                const QString& buildNumber) {
    CrashReporting::Options o;
    o.dsn = dsn;
    o.release = releaseName(version, buildNumber);
    o.distribution = buildNumber;
    o.enableLogs = true;
    // Both texts are captured by value: the hook is called after this function has returned, when
    // references to its parameters would dangle.
    o.beforeSendLog = [version, buildNumber](LogEntry entry) {
        return beforeSendLog(std::move(entry), version, buildNumber);
    };
    return o;
}

QString reportFilePath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QStringLiteral("reports.jsonl"));
}

void announceBoot(const QString& version, const QString& buildNumber) {
    CrashReporting::setTag(QStringLiteral("platform"), build_info::platformName());
    CrashReporting::setTag(QStringLiteral("app.version"), version);
    CrashReporting::setTag(QStringLiteral("app.build"), buildNumber);
    logInfo(QStringLiteral("app boot"), {{QStringLiteral("platform"), build_info::platformName()},
                                         {QStringLiteral("app.version"), version},
                                         {QStringLiteral("app.build"), buildNumber}});
}

}  // namespace reporting_setup
