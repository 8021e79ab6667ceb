/*
 * Turns a message, its attributes and an optional error into redacted output for the console and
 * for CrashReporting. The three front ends pass through send, which sanitizes once and hands the
 * same cleaned copy to both. When an error is given, logError also files an exception report, so
 * one such call yields a log entry and a report.
 */
#include "core/logging/app_logger.h"

#include <cxxabi.h>

#include <QtDebug>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/logging/crash_reporting.h"
#include "core/logging/log_redactor.h"

namespace {

QString demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter; on a non-zero
    // status the mangled name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> out(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 && out ? out.get() : name);
}

void echoToConsole(LogLevel level, const QString& message, const LogAttrs& attrs) {
    QString line = message;
    for (const LogAttr& a : attrs) {
        line += QLatin1Char(' ') + a.key + QLatin1Char('=') + log_redactor::textForm(a.value);
    }
    switch (level) {
        case LogLevel::Error:
            qCritical().noquote() << line;
            break;
        case LogLevel::Warning:
            qWarning().noquote() << line;
            break;
        default:
            qInfo().noquote() << line;
            break;
    }
}

void send(LogLevel level, const QString& message, const LogAttrs& attrs) {
    const QString cleanMessage = sanitizeMessage(message);
    const LogAttrs cleanAttrs = sanitizeAttributes(attrs);
    echoToConsole(level, cleanMessage, cleanAttrs);
    CrashReporting::captureLog(LogEntry{level, cleanMessage, cleanAttrs, {}});
}

// Overwrites in place when the key exists, so a caller's own error.type keeps its position in the
// list but takes the new value.
void setAttr(LogAttrs& attrs, const QString& key, const QVariant& value) {
    for (LogAttr& a : attrs) {
        if (a.key == key) {
            a.value = value;
            return;
        }
    }
    attrs.append({key, value});
}

}  // namespace

LoggedError loggedError(const std::exception& e) {
    return {demangle(typeid(e).name()), QString::fromUtf8(e.what())};
}

// Rethrows to learn the type, so it must run while an exception is being handled; otherwise the
// bare throw ends the process.
LoggedError currentLoggedError() {
    try {
        throw;
    } catch (const std::exception& e) {
        return loggedError(e);
    } catch (...) {
        // A thrown int, for example, has no what(), so its type is named and its message stays
        // empty.
        const std::type_info* t = abi::__cxa_current_exception_type();
        return {t ? demangle(t->name()) : QStringLiteral("unknown"), QString()};
    }
}

void logInfo(const QString& message, const LogAttrs& attrs) {
    send(LogLevel::Info, message, attrs);
}

void logWarn(const QString& message, const LogAttrs& attrs) {
    send(LogLevel::Warning, message, attrs);
}

void logError(const QString& message, const LogErrorArgs& args) {
    LogAttrs attrs = args.attrs;
    if (args.error) {
        setAttr(attrs, QStringLiteral("error.type"), args.error->type);
        setAttr(attrs, QStringLiteral("error.message"), args.error->message);
    }
    send(LogLevel::Error, message, attrs);
    if (args.error) {
        const QString cleanMessage = sanitizeMessage(message);
        // The report's text is cut at 1024 characters, while the same text in the log entry's
        // error.message is cut at 512.
        CrashReporting::captureException(
            ExceptionReport{args.error->type,
                            sanitizeMessage(args.error->message),
                            args.stack,
                            {{QStringLiteral("log_message"), cleanMessage}},
                            {}});
    }
}
