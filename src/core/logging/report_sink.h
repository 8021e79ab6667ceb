#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "core/logging/report_entry.h"

using ReportTags = QHash<QString, QString>;

// Where the reporting layer delivers what passed its hooks.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void writeLog(const LogEntry& entry, const ReportTags& tags) = 0;
    virtual void writeException(const ExceptionReport& report, const ReportTags& tags) = 0;
};

// Appends one JSON object per line to a file (the application data folder's reports.jsonl).
class JsonLinesReportSink final : public ReportSink {
public:
    JsonLinesReportSink(QString filePath, QString release, QString distribution);
    void writeLog(const LogEntry& entry, const ReportTags& tags) override;
    void writeException(const ExceptionReport& report, const ReportTags& tags) override;
    const QString& filePath() const { return m_filePath; }

private:
    void append(const QByteArray& line);
    QString m_filePath;
    QString m_release;
    QString m_distribution;
};

// Keeps everything in memory; tests read it back.
class MemoryReportSink final : public ReportSink {
public:
    void writeLog(const LogEntry& entry, const ReportTags& tags) override;
    void writeException(const ExceptionReport& report, const ReportTags& tags) override;

    QList<LogEntry> logs;
    QList<ExceptionReport> exceptions;
    ReportTags lastTags;
};
