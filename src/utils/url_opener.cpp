/*
 * Passes a usable link to the replacement opener if one is set, otherwise to the desktop services,
 * and logs each refusal or failure.
 */
#include "utils/url_opener.h"

#include <QDesktopServices>

#include "core/logging/app_logger.h"

namespace {

// An empty function means the desktop services.
UrlOpener::Opener& current() {
    static UrlOpener::Opener opener;
    return opener;
}

}  // namespace

bool UrlOpener::open(const QUrl& url) {
    if (!url.isValid() || url.isEmpty()) {
        logWarn(QStringLiteral("open url refused"), {{QStringLiteral("url.valid"), false}});
        return false;
    }
    const bool opened = current() ? current()(url) : QDesktopServices::openUrl(url);
    if (!opened) {
        // Logs the scheme alone, since the rest of a link can hold personal data.
        logWarn(QStringLiteral("open url failed"), {{QStringLiteral("url.scheme"), url.scheme()}});
    }
    return opened;
}

void UrlOpener::setOpener(Opener opener) {
    current() = std::move(opener);
}
