/*
 * Installs process-wide Qt message handlers that drop or filter output; each call replaces the
 * handler before it.
 */
#include "support/quiet_console.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

void dropAll(QtMsgType, const QMessageLogContext&, const QString&) {}

void qmlWarningsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The match is case-sensitive, so a warning naming Page.qml passes and one saying only QML
    // does not.
    if (type == QtWarningMsg && message.contains(QLatin1String("qml"))) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

void silenceConsole() {
    qInstallMessageHandler(dropAll);
}

void showOnlyQmlWarnings() {
    qInstallMessageHandler(qmlWarningsOnly);
}
