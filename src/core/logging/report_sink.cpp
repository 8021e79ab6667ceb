/*
 * Stores log entries and exception reports: the file sink builds one compact JSON object per call
 * and appends it as a line, while the memory sink collects copies in lists. Both sorts of record
 * share one file and are told apart by their kind field. Release and distribution are fixed at
 * construction, whereas tags come with each call.
 */
#include "core/logging/report_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/logging/log_redactor.h"

namespace {

QJsonObject tagsJson(const ReportTags& tags) {
    QJsonObject o;
    for (auto it = tags.cbegin(); it != tags.cend(); ++it) {
        o.insert(it.key(), it.value());
    }
    return o;
}

// Numbers and booleans keep their JSON type, so an int 401 is written as 401 and not as "401";
// other values use the same text form as redaction.
QJsonValue attributeJson(const QVariant& v) {
    if (log_redactor::isTypedScalar(v)) {
        return QJsonValue::fromVariant(v);
    }
    return log_redactor::textForm(v);
}

}  // namespace

JsonLinesReportSink::JsonLinesReportSink(QString filePath, QString release, QString distribution)
    : m_filePath(std::move(filePath)),
      m_release(std::move(release)),
      m_distribution(std::move(distribution)) {
    // Creates missing parent folders up front, since opening a file for append does not create
    // them.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
}

void JsonLinesReportSink::writeLog(const LogEntry& entry, const ReportTags& tags) {
    QJsonObject attrs;
    for (const LogAttr& a : entry.attributes) {
        // A repeated key replaces the earlier value. The list's order is not kept, as QJsonObject
        // sorts its keys.
        attrs.insert(a.key, attributeJson(a.value));
    }
    QJsonObject o{{QStringLiteral("kind"), QStringLiteral("log")},
                  {QStringLiteral("time"), entry.timestamp.toString(Qt::ISODateWithMs)},
                  {QStringLiteral("level"), logLevelText(entry.level)},
                  {QStringLiteral("message"), entry.message},
                  {QStringLiteral("release"), m_release},
                  {QStringLiteral("dist"), m_distribution},
                  {QStringLiteral("tags"), tagsJson(tags)}};
    if (!attrs.isEmpty()) {
        o.insert(QStringLiteral("attributes"), attrs);
    }
    append(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void JsonLinesReportSink::writeException(const ExceptionReport& report, const ReportTags& tags) {
    const QJsonObject o{{QStringLiteral("kind"), QStringLiteral("exception")},
                        {QStringLiteral("time"), report.timestamp.toString(Qt::ISODateWithMs)},
                        {QStringLiteral("type"), report.type},
                        {QStringLiteral("message"), report.message},
                        {QStringLiteral("stack"), report.stack},
                        {QStringLiteral("hint"), QJsonObject::fromVariantMap(report.hint)},
                        {QStringLiteral("release"), m_release},
                        {QStringLiteral("dist"), m_distribution},
                        {QStringLiteral("tags"), tagsJson(tags)}};
    append(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Opens and closes the file for each line. Compact JSON escapes line breaks inside strings, which
// keeps one record on one line. If the file cannot be opened, the record is dropped without an
// error.
void JsonLinesReportSink::append(const QByteArray& line) {
    QFile file(m_filePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(line);
        file.write("\n");
    }
}

void MemoryReportSink::writeLog(const LogEntry& entry, const ReportTags& tags) {
    logs.append(entry);
    // Both write methods overwrite this, so it holds the tags of the latest record of either sort.
    lastTags = tags;
}

void MemoryReportSink::writeException(const ExceptionReport& report, const ReportTags& tags) {
    exceptions.append(report);
    lastTags = tags;
}
