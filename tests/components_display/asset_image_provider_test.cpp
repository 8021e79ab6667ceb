/*
 * Checks how an image id turns into a picture: resourcePath() maps an id to a path in the Qt
 * resources, and requestImage() renders the icon at the wanted size in the colour named by the
 * id's query. The tint is judged by sampling single pixels of the rendered image.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "components/asset_image_provider.h"

namespace {

TEST(AssetImageProvider, ServesOnlyTheAssetsFolder) {
    EXPECT_EQ(AssetImageProvider::resourcePath(QStringLiteral("assets/icons/ic_close.svg")),
              QStringLiteral(":/assets/icons/ic_close.svg"));
    EXPECT_EQ(AssetImageProvider::resourcePath(QStringLiteral("/assets/icons/ic_add.svg")),
              QStringLiteral(":/assets/icons/ic_add.svg"));
    // This id starts with the right folder, but its dots would lead to :/qt/qml/x, so the start of
    // the id alone must not decide. An empty path stands for a refused id.
    EXPECT_TRUE(AssetImageProvider::resourcePath(QStringLiteral("assets/../qt/qml/x")).isEmpty());
    EXPECT_TRUE(AssetImageProvider::resourcePath(QStringLiteral("etc/passwd")).isEmpty());
}

TEST(AssetImageProvider, EveryNamedIconIsBundled) {
    for (const char* name : {"ic_person", "ic_chevron_left", "ic_close", "ic_add", "ic_bin",
                             "ic_calendar", "ic_search", "ic_checked", "ic_round-cancel"}) {
        // The name is printed on failure, since the loop carries on and several icons may be
        // reported in one run.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/assets/icons/%1.svg").arg(QLatin1String(name))))
            << name;
    }
    for (const char* name : {"loading", "loading_dot", "loading_dot_white"}) {
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/assets/json/%1.json").arg(QLatin1String(name))))
            << name;
    }
}

TEST(AssetImageProvider, TintsLineIconsAtTheRequestedSize) {
    AssetImageProvider provider;
    QSize size;
    // The colour is written without a leading #, which in a URL would begin the fragment. The
    // digits f05b72 split into the red, green and blue values expected below.
    const QImage icon = provider.requestImage(
        QStringLiteral("assets/icons/ic_checked.svg?color=f05b72"), &size, QSize(48, 48));
    ASSERT_EQ(size, QSize(48, 48));
    // The filled circle's middle carries the tint.
    const QColor middle = icon.pixelColor(12, 24);
    EXPECT_EQ(middle.red(), 0xF0);
    EXPECT_EQ(middle.green(), 0x5B);
    EXPECT_EQ(middle.blue(), 0x72);
    // A colour name tints as its hex digits do.
    const QImage named = provider.requestImage(
        QStringLiteral("assets/icons/ic_checked.svg?color=white"), &size, QSize(48, 48));
    EXPECT_EQ(named.pixelColor(12, 24).name(), QStringLiteral("#ffffff"));

    // An unknown icon gives a null image. The empty braces make an invalid QSize, meaning that no
    // particular size is asked for.
    EXPECT_TRUE(
        provider.requestImage(QStringLiteral("assets/icons/missing.svg"), &size, {}).isNull());
}

TEST(AssetImageProvider, TintsIconsDrawnInColoursOfTheirOwn) {
    // ic_send.svg fills its arrow in black rather than currentColor.
    AssetImageProvider provider;
    QSize size;
    const QImage icon = provider.requestImage(
        QStringLiteral("assets/icons/ic_send.svg?color=1da1f2"), &size, QSize(48, 48));
    ASSERT_EQ(size, QSize(48, 48));
    const QColor arrow = icon.pixelColor(38, 24);
    // QColor::name() leaves out the alpha, so opacity is checked on its own.
    EXPECT_EQ(arrow.alpha(), 255);
    EXPECT_EQ(arrow.name(), QStringLiteral("#1da1f2"));
    // The corner lies outside the arrow: the tint recolours what is drawn and must not fill the
    // background.
    EXPECT_EQ(icon.pixelColor(1, 1).alpha(), 0);
}

}  // namespace
