#include "components/ui_kit_setup.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>

#include "components/accessibility/label_accessible.h"
#include "components/accessibility/masked_text_accessible.h"
#include "components/accessibility/shown_page_accessible.h"
#include "components/accessibility/shown_text_exposer.h"
#include "components/asset_image_provider.h"
#include "components/image_cache_factory.h"
#include "core/logging/app_logger.h"

void loadAppFonts() {
    static const bool loaded = [] {
        QDirIterator fonts(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")},
                           QDir::Files);
        while (fonts.hasNext()) {
            const QString path = fonts.next();
            if (QFontDatabase::addApplicationFont(path) < 0) {
                logWarn(QStringLiteral("font could not be loaded"),
                        {{QStringLiteral("font.file"), path}});
            }
        }
        // Text that sets only a size (typed values, the calendar) draws in the family of
        // the text styles rather than the platform's fallback.
        if (qGuiApp != nullptr) {
            QFont font = QGuiApplication::font();
            font.setFamilies({QStringLiteral("Poppins")});
            QGuiApplication::setFont(font);
        }
        return true;
    }();
    Q_UNUSED(loaded);
}

void installUiKit(QQmlEngine& engine) {
    loadAppFonts();
    prepareUiKitEngine(engine);
}

void prepareUiKitEngine(QQmlEngine& engine) {
    installMaskedTextAccessibility();
    installLabelAccessibility();
    installShownPageAccessibility();
    installShownTextAccessibility();
    // The module's QML types live under qrc:/qt/qml, which Qt 6.4 does not search by
    // itself: without it, views find the module's C++ types but not its QML ones.
    const QString modules = QStringLiteral("qrc:/qt/qml");
    if (!engine.importPathList().contains(modules)) {
        engine.addImportPath(modules);
    }
    if (!engine.imageProvider(QStringLiteral("asset"))) {
        engine.addImageProvider(QStringLiteral("asset"), new AssetImageProvider());
    }
    if (!engine.networkAccessManagerFactory()) {
        static ImageCacheFactory factory;
        engine.setNetworkAccessManagerFactory(&factory);
    }
}
