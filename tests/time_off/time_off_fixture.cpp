/*
 * Pins the shop's zone to America/Chicago for a test, runs its window with or without a navigator,
 * and gives the tests direct access to the local server's store, requests and log. A navigator is
 * created before the window, because the window receives it as a property, and teardown clears the
 * page stack before it destroys the navigator. Helpers that read or fill the store work on its
 * JSON and send no request. The tap helpers share one timer, so that clicks on different items are
 * spaced as well.
 */
#include "time_off_fixture.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimeZone>

#include "support/wait_until.h"

#include "constants/data_constants.h"
#include "routes/routes_manager.h"
#include "utils/animation_loading.h"
#include "utils/date_time_utils.h"

void TimeOffFixture::SetUp() {
    SettingsPageFixture::SetUp();
    // The zone is a global of the whole process, so the value found here is kept and put back at
    // the end of TearDown.
    m_previousZone = shopTimezoneName;
    shopTimezoneName = QStringLiteral("America/Chicago");
}

void TimeOffFixture::TearDown() {
    AnimationLoading::dismiss();
    clearPlaced();
    // A test may have loaded no window, and a window loaded without a navigator has no page stack.
    if (QQuickItem* stack = m_window ? item(QStringLiteral("rootStack")) : nullptr) {
        QMetaObject::invokeMethod(stack, "clear");
    }
    // Objects handed to deleteLater() are destroyed here, while the navigator they may refer to
    // still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_navigator) {
        // The key is cleared first, so that nothing can reach the destroyed navigator through it.
        setNavigatorKey(nullptr);
        m_navigator.reset();
        AppNavigator::setTransparentFadeMs(250);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SettingsPageFixture::TearDown();
    shopTimezoneName = m_previousZone;
}

namespace {

// The root as the application lays it out, pages opened over its page stack.
const WindowLayers kNavigatorLayers{
    .pages = true, .toasts = true, .loading = true, .navigator = true};

}  // namespace

// The ASSERT at the end leaves only this function: after a failed load the calling test still runs
// on.
void TimeOffFixture::loadWithNavigator(const QSize& size) {
    AppNavigator::setTransparentFadeMs(0);
    m_navigator = std::make_unique<AppNavigator>();
    setNavigatorKey(m_navigator.get());
    ASSERT_TRUE(
        loadWindow(rootDocument(kNavigatorLayers), size,
                   {{QStringLiteral("navigator"), QVariant::fromValue(m_navigator.get())}}));
}

QQuickItem* TimeOffFixture::placePage(const QString& file, const QVariantMap& properties) {
    if (!m_window) {
        load(QSize(1280, 800));
    }
    return placeFile(RoutesManager::pageUrl(file), properties, item(QStringLiteral("pages")));
}

// An unknown id gives a default StaffModel and no failure.
StaffModel TimeOffFixture::member(const QString& id) const {
    for (const QJsonValue& v : m_server->store().collection(QStringLiteral("staff"))) {
        if (v.toObject().value(QStringLiteral("id")).toString() == id) {
            return StaffModel::fromJson(v.toObject());
        }
    }
    return StaffModel{};
}

// At 03:00 UTC on 2 March it is 21:00 on 1 March in Chicago, so this gives 1 March.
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
        // Index 0 lies on 11 April 2026, 08:00 to 09:00 UTC, and index 2 was created at 07:58 on 1
        // January. Ids restart at "extra-0" with each call.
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

// An empty pathPart matches every path.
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

namespace {

// Two clicks inside the platform's double-click interval could count as a double click. With an
// interval of 400 ms the next tap waits until more than 420 ms have passed.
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
