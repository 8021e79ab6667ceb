#pragma once

#include <QString>
#include <functional>

// Puts text on the system clipboard. Tests replace the writer to see what was copied.
class AppClipboard {
public:
    AppClipboard() = delete;

    using Writer = std::function<void(const QString&)>;

    static void setText(const QString& text);
    // Replaces the writer (nullptr: the system clipboard again).
    static void setWriter(Writer writer);
};
