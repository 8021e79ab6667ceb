// The main of every test binary: a GUI application on the offscreen platform, with
// configuration and data folders of its own that vanish after the run.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include "main/web_view_setup.h"

Q_IMPORT_QML_PLUGIN(PlumeoPlugin)

namespace {

// Objects a test left to deleteLater (network replies, closed pages) go before the next
// test starts, so none of them outlives its test and acts inside another.
class PendingDeletions : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        // A deletion can queue further ones (a page deleting its children later).
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    // No platform credential store in tests.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    relaxWebViewSandboxForRoot();
    prepareWebView();

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("PlumeoTests"));
    QGuiApplication::setOrganizationName(QStringLiteral("Plumeo"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PendingDeletions);
    return RUN_ALL_TESTS();
}
