/*
 * Shows a web address in the app's sheet and, on request, passes http and https pages on to the
 * system.
 */
#include "components/web_view/web_page_opener.h"

#include <QUrl>
#include <QVariantMap>

#include "utils/dialog_utils.h"
#include "utils/url_opener.h"

namespace {

const QUrl kView(QStringLiteral("qrc:/qt/qml/Plumeo/components/web_view/MyWebViewWidget.qml"));

QVariantMap viewProperties(const QString& url) {
    return {{QStringLiteral("url"), url}};
}

}  // namespace

QCoro::Task<> showWebView(QString url) {
    QCoro::Task<QVariant> shown = DialogUtils::showMyDiaLog(kView, viewProperties(url));
    co_await std::move(shown);
}

bool WebPageOpener::open(const QString& url) const {
    const QUrl page(url);
    const QString scheme = page.scheme().toLower();
    // A text without a scheme, such as "page.html", has an empty scheme here and is refused before
    // UrlOpener is called.
    if (!page.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        return false;
    }
    return UrlOpener::open(page);
}
