/*
 * Names log levels for output and looks up log attributes by key with a linear scan in list order.
 */
#include "core/logging/report_entry.h"

#include <algorithm>

QString logLevelText(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return QStringLiteral("trace");
        case LogLevel::Debug:
            return QStringLiteral("debug");
        case LogLevel::Info:
            return QStringLiteral("info");
        case LogLevel::Warning:
            return QStringLiteral("warning");
        case LogLevel::Error:
            return QStringLiteral("error");
    }
    // Reached just for a value outside the enumerators, such as one made by a cast.
    return QStringLiteral("info");
}

bool LogEntry::hasAttribute(const QString& key) const {
    return std::any_of(attributes.cbegin(), attributes.cend(),
                       [&key](const LogAttr& a) { return a.key == key; });
}

QVariant LogEntry::attribute(const QString& key) const {
    for (const LogAttr& a : attributes) {
        if (a.key == key) {
            return a.value;
        }
    }
    // A stored value that is itself invalid looks the same to the caller; hasAttribute tells the
    // two cases apart.
    return {};
}
