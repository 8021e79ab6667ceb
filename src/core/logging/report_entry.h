/*
 * Defines the plain values that carry a log line or an exception from the logging functions
 * through CrashReporting to a sink.
 */
#pragma once

#include <QDateTime>
#include <QVariantMap>

#include "core/logging/log_attributes.h"

// What the reporting layer receives: structured log entries and captured exceptions.

enum class LogLevel { Trace, Debug, Info, Warning, Error };

QString logLevelText(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    QString message;
    LogAttrs attributes;
    // If invalid, captureLog sets it to the current UTC time.
    QDateTime timestamp;

    bool hasAttribute(const QString& key) const;
    QVariant attribute(const QString& key) const;
};

struct ExceptionReport {
    QString type;
    QString message;
    QString stack;
    QVariantMap hint;
    QDateTime timestamp;
};
