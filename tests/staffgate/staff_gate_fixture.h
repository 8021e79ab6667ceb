#pragma once

#include <QQuickItem>
#include <memory>
#include <optional>

#include "routes/app_navigator.h"
#include "support/backend_fixture.h"
#include "support/window_fixture.h"

// The stand-in back end with the permission client on the locator, and (after load())
// a window laid out as the application's root: the page stack, the transparent routes,
// dialogs, toasts and the loading overlay, over a navigator that is the application's.
// Fades run with no duration.
class StaffGateFixture : public BackendFixture, public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void load(const QSize& size);
    // The session: role, stored staff id (none: not stored) and both copies of the
    // passcode setting.
    void session(const QString& role, const std::optional<QString>& staffId,
                 std::optional<bool> settingsCopy, std::optional<bool> recordCopy);

    // The keypad's holder while a keypad is open, else nullptr.
    class VerifyPasscodeToActionController* keypad() const;
    QList<LocalRequest> requestsTo(const QByteArray& method, const QString& path) const;
    // Whether the item or one of its visible descendants shows exactly the text.
    static bool showsText(QQuickItem* item, const QString& text);
    // Renders the window to $PLUMEO_SNAPSHOT_DIR/<name>.png when that is set.
    void snapshot(const QString& name);

    static inline const QSize kPhoneSize{390, 844};
    static inline const QSize kTabletSize{1280, 800};

    std::unique_ptr<AppNavigator> m_navigator;
};
