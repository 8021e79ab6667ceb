#pragma once

#include <QString>
#include <functional>

// Resets that a subsystem adds to the end of a session (its caches and process-wide
// data), so that sign-out runs them without depending on the subsystem.
class SessionEndSteps {
public:
    SessionEndSteps() = delete;

    // Adds (or replaces) the step under this name; steps run in the order first added.
    static void add(const QString& name, std::function<void()> step);
    static void remove(const QString& name);
    // Runs every step; a failing step is logged and the others still run.
    static void runAll();
};
