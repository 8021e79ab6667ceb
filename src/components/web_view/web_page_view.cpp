/*
 * Opens the web page sheet and filters the addresses it may load, giving an empty QUrl for a
 * refused one.
 */
#include "components/web_view/web_page_view.h"

#include <QVariantMap>

#include "utils/dialog_utils.h"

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

QUrl WebPageAddress::checked(const QString& url) const {
    const QUrl page(url);
    const QString scheme = page.scheme().toLower();
    // The host test also refuses addresses that parse with an accepted scheme but name no server,
    // such as "https:page".
    if (!page.isValid() || page.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        return {};
    }
    return page;
}
