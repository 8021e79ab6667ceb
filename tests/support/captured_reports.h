#pragma once

#include <QString>

#include "core/logging/report_sink.h"

// Starts the reporting layer into a memory sink for its lifetime, so a test can read
// back what was logged.
class CapturedReports {
public:
    CapturedReports();
    ~CapturedReports();
    CapturedReports(const CapturedReports&) = delete;
    CapturedReports& operator=(const CapturedReports&) = delete;

    MemoryReportSink& sink() { return *m_sink; }
    const QList<LogEntry>& logs() const { return m_sink->logs; }
    bool logged(const QString& message) const;

private:
    MemoryReportSink* m_sink = nullptr;
};
