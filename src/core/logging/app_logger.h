#pragma once

#include <exception>
#include <optional>

#include "core/logging/log_attributes.h"

// The three logging front ends. Every message and attribute is redacted before it
// leaves the process (log_redactor.h); delivery is not waited for.

// An error or exception as it is logged: its run-time type name and its text form.
struct LoggedError {
    QString type;
    QString message;
};

// The run-time type name and text of an exception.
LoggedError loggedError(const std::exception& e);
// The exception currently being handled (inside a catch block), whatever its type.
LoggedError currentLoggedError();

struct LogErrorArgs {
    std::optional<LoggedError> error;
    QString stack;
    LogAttrs attrs;
};

void logInfo(const QString& message, const LogAttrs& attrs = {});
void logWarn(const QString& message, const LogAttrs& attrs = {});
void logError(const QString& message, const LogErrorArgs& args = {});
