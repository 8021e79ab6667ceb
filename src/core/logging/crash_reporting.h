#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/logging/report_sink.h"

// The crash and usage reporting facility: structured logs with a before-send hook,
// scope tags and captured exceptions, delivered to one sink. Until it is started,
// entries are dropped (nothing has been configured to receive them).
class CrashReporting {
public:
    using BeforeSendLog = std::function<std::optional<LogEntry>(LogEntry)>;

    struct Options {
        QString dsn;
        QString release;
        QString distribution;
        bool enableLogs = true;
        BeforeSendLog beforeSendLog;
    };

    // Starts reporting (process-wide) with the given options and sink; replaces any
    // earlier start.
    static void start(Options options, std::unique_ptr<ReportSink> sink);
    // Stops reporting and forgets the sink.
    static void stop();
    static bool isStarted();

    static void setTag(const QString& key, const QString& value);
    static void captureLog(LogEntry entry);
    static void captureException(ExceptionReport report);

    // The sink of the running facility (tests inspect their memory sink through it).
    static ReportSink* sink();
    static const Options* options();
};
