/*
 * Hands a memory sink to the reporting layer and reads logs back through a borrowed pointer, taken
 * before the move empties the unique_ptr.
 */
#include "support/captured_reports.h"

#include <algorithm>
#include <memory>

#include "core/logging/crash_reporting.h"

CapturedReports::CapturedReports() {
    auto sink = std::make_unique<MemoryReportSink>();
    m_sink = sink.get();
    CrashReporting::start({}, std::move(sink));
}

CapturedReports::~CapturedReports() {
    CrashReporting::stop();
}

bool CapturedReports::logged(const QString& message) const {
    return std::any_of(m_sink->logs.cbegin(), m_sink->logs.cend(),
                       [&message](const LogEntry& e) { return e.message == message; });
}
