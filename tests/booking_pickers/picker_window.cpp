/*
 * Gives each picker test a dialog host and a clock fixed at 14:30 on 13 May 2026, and takes both
 * down in reverse order, window first.
 */
#include "booking_pickers/picker_window.h"

#include <QDir>

#include "utils/app_clock.h"

void PickerWindow::SetUp() {
    PrefsFixture::SetUp();
    // No shop is signed in: the shop's clock is UTC's.
    m_now = QDateTime(QDate(2026, 5, 13), QTime(14, 30), Qt::UTC);
    // The source reads m_now through `this` at each call, so TearDown() has to drop it before the
    // fixture goes.
    AppClock::setSource([this] { return m_now; });
    installDialogHost();
    m_polishBeforeClicks = true;
}

void PickerWindow::TearDown() {
    closeWindow();
    removeDialogHost();
    AppClock::setSource({});
    PrefsFixture::TearDown();
}

void PickerWindow::load(const QSize& size) {
    ASSERT_TRUE(loadWindow(rootDocument({.color = "#F4F4F4"}), size));
}

void PickerWindow::snap(const QString& name) const {
    saveShot(
        QDir::temp().filePath(QStringLiteral("plumeo_screens/") + name + QStringLiteral(".png")));
}
