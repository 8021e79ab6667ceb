#pragma once

#include <optional>

#include "core/logging/crash_reporting.h"

// How start-up configures crash and usage reporting.
namespace reporting_setup {

// "tarnvale@<version>+<build>".
QString releaseName(const QString& version, const QString& buildNumber);

// The hook run on each outgoing log entry: drops trace and debug entries; adds
// "platform", "app.version" and "app.build" where the entry does not carry them.
std::optional<LogEntry> beforeSendLog(LogEntry entry, const QString& version,
                                      const QString& buildNumber);

CrashReporting::Options options(const QString& dsn, const QString& version,
                                const QString& buildNumber);

// The file the reports are written to: reports.jsonl in the application data folder.
QString reportFilePath();

// Scope tags and the "app boot" entry, once reporting has started.
void announceBoot(const QString& version, const QString& buildNumber);

}  // namespace reporting_setup
