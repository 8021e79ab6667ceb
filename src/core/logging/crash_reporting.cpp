/*
 * Holds the single process-wide reporting state and gates what reaches its sink. Logs pass the
 * enableLogs switch, get a UTC time if they have none, then go through the optional hook;
 * exceptions need just a running facility with a sink. The tags set so far go with each delivery.
 */
#include "core/logging/crash_reporting.h"

namespace {

struct Facility {
    CrashReporting::Options options;
    std::unique_ptr<ReportSink> sink;
    ReportTags tags;
};

// The one reporting facility of the process.
std::unique_ptr<Facility>& facility() {
    static std::unique_ptr<Facility> instance;
    return instance;
}

}  // namespace

// The new facility starts without tags, so tags must be set again after a restart.
void CrashReporting::start(Options options, std::unique_ptr<ReportSink> sink) {
    auto f = std::make_unique<Facility>();
    f->options = std::move(options);
    f->sink = std::move(sink);
    facility() = std::move(f);
}

void CrashReporting::stop() {
    facility().reset();
}

bool CrashReporting::isStarted() {
    return facility() != nullptr;
}

void CrashReporting::setTag(const QString& key, const QString& value) {
    if (facility()) {
        facility()->tags.insert(key, value);
    }
}

void CrashReporting::captureLog(LogEntry entry) {
    Facility* f = facility().get();
    if (!f || !f->options.enableLogs || !f->sink) {
        return;
    }
    if (!entry.timestamp.isValid()) {
        entry.timestamp = QDateTime::currentDateTimeUtc();
    }
    // The hook sees the entry with its time set and may alter it; std::nullopt drops the entry.
    if (f->options.beforeSendLog) {
        std::optional<LogEntry> kept = f->options.beforeSendLog(std::move(entry));
        if (!kept) {
            return;
        }
        entry = std::move(*kept);
    }
    f->sink->writeLog(entry, f->tags);
}

void CrashReporting::captureException(ExceptionReport report) {
    Facility* f = facility().get();
    if (!f || !f->sink) {
        return;
    }
    if (!report.timestamp.isValid()) {
        report.timestamp = QDateTime::currentDateTimeUtc();
    }
    f->sink->writeException(report, f->tags);
}

// The facility owns the sink, so the pointer dangles after stop or another start.
ReportSink* CrashReporting::sink() {
    return facility() ? facility()->sink.get() : nullptr;
}

const CrashReporting::Options* CrashReporting::options() {
    return facility() ? &facility()->options : nullptr;
}
