#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QStringList>

#include "models/time_off/time_off_dto.h"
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
    static QString textOf(QQuickItem* item);
    // A tap in the middle of the visible item, a double-click interval after the last one.
    bool tap(const QString& objectName);
    bool tapText(const QString& text);

    QString m_previousZone;
    QElapsedTimer m_lastTap;
};
