#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QStringList>

#include "models/staff/staff_model.h"
#include "models/time_off/time_off_dto.h"
#include "routes/app_navigator.h"
#include "support/settings_page_fixture.h"

// The demo shop in America/Chicago (the stand-in's zone), its window, and helpers to read
// and fill the stand-in's time off.
class TimeOffFixture : public SettingsPageFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Today in the shop's zone, as the stand-in places its seed.
    static QDate shopToday();
    // A record of whole shop days from..to (days from today).
    static TimeOffDTO days(int from, int to);
    // The stand-in's stored time off of a member ("staff-1").
    QJsonArray stored(const QString& staffId = QStringLiteral("staff-1")) const;
    // Adds n time off entries for the member, the newest created first by index.
    void addEntries(int n, const QString& staffId = QStringLiteral("staff-1"));
    int requestCount(const QByteArray& method, const QString& pathPart) const;
    // The logged entry with this message, or null.
    const LogEntry* logged(const QString& message) const;
    // A tap in the middle of the visible item, a double-click interval after the last one.
    bool tap(const QString& objectName);
    bool tapText(const QString& text);

    // The stand-in's member ("staff-1" is Mia, with bookings on the next days).
    StaffModel member(const QString& id = QStringLiteral("staff-1")) const;
    // The window as the application lays it out: a page stack driven by a navigator
    // (the process's navigatorKey), dialogs, toasts and the loading overlay.
    void loadWithNavigator(const QSize& size);
    // The QML file under src/ created over the window's pages with these properties.
    QQuickItem* placePage(const QString& file, const QVariantMap& properties);

    QString m_previousZone;
    std::unique_ptr<AppNavigator> m_navigator;
    QElapsedTimer m_lastTap;
};
