#include "time_off_fixture.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QStyleHints>
#include <QTest>
#include <QTimeZone>

#include "support/wait_until.h"

#include "components/ui_kit_setup.h"
#include "constants/data_constants.h"
#include "routes/routes_manager.h"
#include "utils/animation_loading.h"
#include "utils/date_time_utils.h"

void TimeOffFixture::SetUp() {
    SettingsPageFixture::SetUp();
    m_previousZone = shopTimezoneName;
    shopTimezoneName = QStringLiteral("America/Chicago");
}

void TimeOffFixture::TearDown() {
    AnimationLoading::dismiss();
    m_placed.clear();
    if (QQuickItem* stack = m_window ? item(QStringLiteral("rootStack")) : nullptr) {
        QMetaObject::invokeMethod(stack, "clear");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_navigator) {
        setNavigatorKey(nullptr);
        m_navigator.reset();
        AppNavigator::setTransparentFadeMs(250);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SettingsPageFixture::TearDown();
    shopTimezoneName = m_previousZone;
}

namespace {

const char* const kNavigatorRoot = R"(
import QtQuick
import Plumeo

Window {
    id: window
    property QmlDialogHost host: null
    property AppNavigator navigator: null
    visible: true
    color: "white"

    Item {
        id: content
        anchors.fill: parent
        PageStack { id: stack; objectName: "rootStack"; anchors.fill: parent }
        Item { objectName: "pages"; anchors.fill: parent }
        TransparentRouteLayer { anchors.fill: parent; navigator: window.navigator }
        DialogLayer { objectName: "dialogLayerUnderTest"; anchors.fill: parent; host: window.host }
        ToastLayer { anchors.fill: parent; host: window.host }
    }
    AnimationLoadingWidget { anchors.fill: parent; backdrop: content }

    Connections {
        target: window.navigator
        function onPushed(page) { stack.push(page.pageUrl, page) }
        function onReplaced(page) { stack.replace(page.pageUrl, page) }
        function onResetTo(page) { stack.clear(); stack.push(page.pageUrl, page) }
        function onPopped() { stack.pop() }
    }
}
)";

}  // namespace

void TimeOffFixture::loadWithNavigator(const QSize& size) {
    AppNavigator::setTransparentFadeMs(0);
    m_navigator = std::make_unique<AppNavigator>();
    setNavigatorKey(m_navigator.get());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    installUiKit(*m_engine);
    m_engine->setInitialProperties(
        {{QStringLiteral("host"), QVariant::fromValue(m_host.get())},
         {QStringLiteral("navigator"), QVariant::fromValue(m_navigator.get())},
         {QStringLiteral("width"), size.width()},
         {QStringLiteral("height"), size.height()}});
    m_engine->loadData(kNavigatorRoot);
    ASSERT_FALSE(m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    ASSERT_NE(m_window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
}

QQuickItem* TimeOffFixture::place(const QString& file, const QVariantMap& properties) {
    if (!m_window) {
        load(QSize(1280, 800));
    }
    QQmlComponent component(m_engine.get(), RoutesManager::pageUrl(file));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    EXPECT_TRUE(object) << component.errorString().toStdString();
    auto* placed = qobject_cast<QQuickItem*>(object.get());
    if (!placed) {
        return nullptr;
    }
    object.release();
    QQuickItem* pages = item(QStringLiteral("pages"));
    placed->setParentItem(pages);
    placed->setSize(pages->size());
    m_placed.emplace_back(placed);
    QCoreApplication::processEvents();
    return placed;
}

StaffModel TimeOffFixture::member(const QString& id) const {
    for (const QJsonValue& v : m_server->store().collection(QStringLiteral("staff"))) {
        if (v.toObject().value(QStringLiteral("id")).toString() == id) {
            return StaffModel::fromJson(v.toObject());
        }
    }
    return StaffModel{};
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
