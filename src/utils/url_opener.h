#pragma once

#include <QUrl>
#include <functional>

// Opens links in the platform's browser or handler. Tests replace the opener to see
// what would be opened.
class UrlOpener {
public:
    UrlOpener() = delete;

    using Opener = std::function<bool(const QUrl&)>;

    // True when the platform took the link.
    static bool open(const QUrl& url);
    // Replaces the opener (nullptr: the platform's again).
    static void setOpener(Opener opener);
};
