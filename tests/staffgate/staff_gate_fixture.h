#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <memory>

#include "routes/app_navigator.h"
#include "support/backend_fixture.h"
#include "utils/qml_dialog_host.h"

// A dialog host that records every toast.
class ToastRecorder : public QmlDialogHost {
public:
    using QmlDialogHost::QmlDialogHost;
    void showToast(ToastKind kind, const QString& text,
                   std::chrono::milliseconds duration) override {
        (kind == ToastKind::Failed    ? failed
         : kind == ToastKind::Success ? succeeded
                                      : plain)
            .append(text);
        durations.append(duration);
        QmlDialogHost::showToast(kind, text, duration);
    }
    QStringList failed;
    QStringList succeeded;
    QStringList plain;
    QList<std::chrono::milliseconds> durations;
};

// The stand-in back end with the permission client on the locator, and (after load())
// a window laid out as the application's root: the page stack, the transparent routes,
// dialogs, toasts and the loading overlay, over a navigator that is the application's.
// Fades run with no duration.
class StaffGateFixture : public BackendFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void load(const QSize& size);
    // The session: role, stored staff id (none: not stored) and both copies of the
    // passcode setting.
    void session(const QString& role, const std::optional<QString>& staffId,
                 std::optional<bool> settingsCopy, std::optional<bool> recordCopy);

    // Builds a QML snippet (with "import Plumeo") over the window's pages, with the given
    // initial properties.
    QQuickItem* place(const QByteArray& qml, const QVariantMap& properties = {});
    QQuickItem* item(const QString& objectName) const;
    bool click(const QString& objectName);
    void clickItem(QQuickItem* target);
    void typeText(const QString& text);
    // The keypad's holder while a keypad is open, else nullptr.
    class VerifyPasscodeToActionController* keypad() const;
    QList<LocalRequest> requestsTo(const QByteArray& method, const QString& path) const;
    // Whether the item or one of its visible descendants shows exactly the text.
    static bool showsText(QQuickItem* item, const QString& text);
    // Renders the window to $PLUMEO_SNAPSHOT_DIR/<name>.png when that is set.
    void snapshot(const QString& name);

    static inline const QSize kPhoneSize{390, 844};
    static inline const QSize kTabletSize{1280, 800};

    std::unique_ptr<ToastRecorder> m_host;
    std::unique_ptr<AppNavigator> m_navigator;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    std::vector<std::unique_ptr<QQuickItem>> m_placed;
};
