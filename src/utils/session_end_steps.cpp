/*
 * Keeps one process-wide ordered list of named callbacks and runs them in turn, containing what
 * each throws.
 */
#include "utils/session_end_steps.h"

#include <QList>
#include <utility>

#include "core/logging/app_logger.h"

namespace {

// Built on first use, so a step added during static initialisation finds a live list.
QList<std::pair<QString, std::function<void()>>>& steps() {
    static QList<std::pair<QString, std::function<void()>>> list;
    return list;
}

}  // namespace

void SessionEndSteps::add(const QString& name, std::function<void()> step) {
    for (auto& [n, s] : steps()) {
        if (n == name) {
            // Replacing in place keeps the step's position in the order.
            s = std::move(step);
            return;
        }
    }
    steps().append({name, std::move(step)});
}

void SessionEndSteps::remove(const QString& name) {
    steps().removeIf([&name](const auto& entry) { return entry.first == name; });
}

void SessionEndSteps::runAll() {
    // Iterates over a copy, so a step that adds or removes steps affects the next run, not this
    // loop.
    const auto current = steps();
    for (const auto& [name, step] : current) {
        try {
            step();
        } catch (...) {
            logError(QStringLiteral("session end step failed"),
                     {.error = currentLoggedError(), .attrs = {{QStringLiteral("step"), name}}});
        }
    }
}
