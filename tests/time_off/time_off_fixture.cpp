#include "time_off_fixture.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimeZone>

#include "support/wait_until.h"

#include "constants/data_constants.h"
#include "utils/date_time_utils.h"

void TimeOffFixture::SetUp() {
    SettingsPageFixture::SetUp();
    m_previousZone = shopTimezoneName;
    shopTimezoneName = QStringLiteral("America/Chicago");
}

void TimeOffFixture::TearDown() {
    SettingsPageFixture::TearDown();
    shopTimezoneName = m_previousZone;
}

QDate TimeOffFixture::shopToday() {
    return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("America/Chicago")).date();
}

TimeOffDTO TimeOffFixture::days(int from, int to) {
    TimeOffDTO dto;
    dto.fromDate =
        DateTimeUtils::startOfDayAsUtc(QDateTime(shopToday().addDays(from), QTime(0, 0)));
    dto.toDate = DateTimeUtils::endOfDayAsUtc(QDateTime(shopToday().addDays(to), QTime(0, 0)));
    dto.note = QString();
    return dto;
}

QJsonArray TimeOffFixture::stored(const QString& staffId) const {
    QJsonArray out;
    for (const QJsonValue& v : m_server->store().collection(QStringLiteral("timeOffs"))) {
        if (v.toObject().value(QStringLiteral("providerId")).toString() == staffId) {
            out.append(v);
        }
    }
    return out;
}

void TimeOffFixture::addEntries(int n, const QString& staffId) {
    QJsonArray& all = m_server->store().collection(QStringLiteral("timeOffs"));
    const QDateTime base(QDate(2026, 1, 1), QTime(8, 0), QTimeZone::utc());
    for (int i = 0; i < n; ++i) {
        const QDateTime day = base.addDays(100 + i);
        all.append(
            QJsonObject{{"id", QStringLiteral("extra-%1").arg(i)},
                        {"providerId", staffId},
                        {"fromDate", day.toString(Qt::ISODateWithMs)},
                        {"toDate", day.addSecs(3600).toString(Qt::ISODateWithMs)},
                        {"note", QStringLiteral("Entry %1").arg(i)},
                        // Newer for a lower index, so the newest-first order is 0, 1, 2, ...
                        {"createdDate", base.addSecs(-60LL * i).toString(Qt::ISODateWithMs)}});
    }
}

int TimeOffFixture::requestCount(const QByteArray& method, const QString& pathPart) const {
    int n = 0;
    for (const LocalRequest& r : m_server->requests()) {
        n += (r.method == method && r.path.contains(pathPart)) ? 1 : 0;
    }
    return n;
}

const LogEntry* TimeOffFixture::logged(const QString& message) const {
    for (const LogEntry& e : m_sink->logs) {
        if (e.message == message) {
            return &e;
        }
    }
    return nullptr;
}

QString TimeOffFixture::textOf(QQuickItem* item) {
    return item ? item->property("text").toString() : QString();
}

namespace {

void spaceTaps(QElapsedTimer& last) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20;
    if (last.isValid()) {
        waitUntil([&] { return last.elapsed() > interval; }, interval + 1000);
    }
    last.restart();
}

}  // namespace

bool TimeOffFixture::tap(const QString& objectName) {
    QQuickItem* target = visibleItem(objectName);
    if (!target) {
        return false;
    }
    spaceTaps(m_lastTap);
    clickItem(target);
    return true;
}

bool TimeOffFixture::tapText(const QString& text) {
    QQuickItem* target = itemWithText(text);
    if (!target) {
        return false;
    }
    spaceTaps(m_lastTap);
    clickItem(target);
    return true;
}
