// The few application symbols the record readers reach, outside the readers
// themselves: the session (for its shop zone) and the logging front ends (silent here,
// so the fuzzer's throughput is not spent on log output).
#include "constants/data_constants.h"
#include "core/logging/app_logger.h"

Session& Session::current() {
    static Session session;
    return session;
}

void logInfo(const QString&, const LogAttrs&) {}
void logWarn(const QString&, const LogAttrs&) {}
void logError(const QString&, const LogErrorArgs&) {}
LoggedError loggedError(const std::exception& e) {
    return {QStringLiteral("exception"), QString::fromUtf8(e.what())};
}
