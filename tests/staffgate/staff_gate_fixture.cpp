#include "staffgate/staff_gate_fixture.h"

#include <QDir>
#include <QQmlComponent>
#include <QTest>

#include "components/ui_kit_setup.h"
#include "constants/data_constants.h"
#include "core/api/permission/permission_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "routes/route_page.h"
#include "screens/staff_passcode_to_action/verify_passcode_to_action_controller.h"
#include "support/qml_finder.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

namespace {

const char* const kRoot = R"(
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
        Item { id: placed; objectName: "placed"; anchors.fill: parent }
        TransparentRouteLayer { id: routes; anchors.fill: parent; navigator: window.navigator }
        DialogLayer { id: dialogs; anchors.fill: parent; host: window.host }
        ToastLayer { anchors.fill: parent; host: window.host }
    }
    AnimationLoadingWidget { anchors.fill: parent; backdrop: content }
    Shortcut {
        sequences: [StandardKey.Cancel]
        context: Qt.ApplicationShortcut
        onActivated: EscapeKey.dispatch([dialogs, routes])
    }

    Connections {
        target: window.navigator
        function onPushed(page) { stack.push(page.pageUrl, page) }
        function onReplaced(page) { stack.replace(page.pageUrl, page) }
        function onResetTo(page) { stack.clear(); stack.push(page.pageUrl, page) }
        function onPopped() { stack.pop() }
    }
}
)";

void warnOnQml(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type >= QtWarningMsg && message.contains(QLatin1String("qml"))) {
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    }
}

}  // namespace

void StaffGateFixture::SetUp() {
    BackendFixture::SetUp();
    qInstallMessageHandler(warnOnQml);
    AppNavigator::setTransparentFadeMs(0);
    const QString base = m_server->baseUrl();
    getIt().registerFactory<PermissionClient>(
        [base] { return std::make_unique<PermissionClient>(DioClient::setup(), base); });
    getIt().registerFactory<PlatformPlumeoAIClient>(
        [base] { return std::make_unique<PlatformPlumeoAIClient>(DioClient::setup(), base); });
    m_host = std::make_unique<ToastRecorder>([this]() -> QWindow* { return m_window; });
    DialogUtils::setHost(m_host.get());
    m_navigator = std::make_unique<AppNavigator>();
    setNavigatorKey(m_navigator.get());
}

bool StaffGateFixture::showsText(QQuickItem* item, const QString& text) {
    if (!item) {
        return false;
    }
    if (item->isVisible() && item->property("text").toString() == text) {
        return true;
    }
    for (QQuickItem* child : item->childItems()) {
        if (showsText(child, text)) {
            return true;
        }
    }
    return false;
}

void StaffGateFixture::TearDown() {
    AnimationLoading::dismiss();
    m_placed.clear();
    // Page views go first, while their routes and the engine still exist; then the
    // routes, then the engine.
    if (QQuickItem* stack = m_window ? item(QStringLiteral("rootStack")) : nullptr) {
        QMetaObject::invokeMethod(stack, "clear");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setNavigatorKey(nullptr);
    m_navigator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = nullptr;
    m_engine.reset();
    DialogUtils::setHost(nullptr);
    m_host.reset();
    AppNavigator::setTransparentFadeMs(250);
    BackendFixture::TearDown();
}

void StaffGateFixture::load(const QSize& size) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    installUiKit(*m_engine);
    m_engine->setInitialProperties(
        {{QStringLiteral("host"), QVariant::fromValue(m_host.get())},
         {QStringLiteral("navigator"), QVariant::fromValue(m_navigator.get())},
         {QStringLiteral("width"), size.width()},
         {QStringLiteral("height"), size.height()}});
    m_engine->loadData(kRoot);
    ASSERT_FALSE(m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    ASSERT_NE(m_window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
}

void StaffGateFixture::session(const QString& role, const std::optional<QString>& staffId,
                               std::optional<bool> settingsCopy, std::optional<bool> recordCopy) {
    DataConstants::role = role;
    if (staffId) {
        prefs()->setString(PrefKeys::staffId, *staffId);
    }
    DataConstants::shopMetdata = ShopMetadataModel{};
    DataConstants::shopMetdata.isPasscodeEnabled = settingsCopy;
    DataConstants::shopData = ShopModel{};
    if (recordCopy) {
        ShopMetadataModel metadata;
        metadata.isPasscodeEnabled = recordCopy;
        DataConstants::shopData.metadata = metadata;
    }
}

QQuickItem* StaffGateFixture::place(const QByteArray& qml, const QVariantMap& properties) {
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nimport Plumeo\n" + qml,
                      QUrl(QStringLiteral("file:///placed.qml")));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    EXPECT_TRUE(object) << component.errorString().toStdString();
    auto* placed = qobject_cast<QQuickItem*>(object.get());
    if (!placed) {
        return nullptr;
    }
    object.release();
    placed->setParentItem(item(QStringLiteral("placed")));
    m_placed.emplace_back(placed);
    QCoreApplication::processEvents();
    return placed;
}

QQuickItem* StaffGateFixture::item(const QString& objectName) const {
    return findItem(m_window, objectName);
}

void StaffGateFixture::clickItem(QQuickItem* target) {
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QCoreApplication::processEvents();
}

bool StaffGateFixture::click(const QString& objectName) {
    QQuickItem* target = item(objectName);
    if (!target || !target->isVisible()) {
        return false;
    }
    clickItem(target);
    return true;
}

void StaffGateFixture::typeText(const QString& text) {
    for (const QChar key : text) {
        QTest::keyClick(m_window, key.toLatin1());
    }
    QCoreApplication::processEvents();
}

VerifyPasscodeToActionController* StaffGateFixture::keypad() const {
    RoutePage* top = m_navigator->topTransparentRoute();
    return top ? qobject_cast<VerifyPasscodeToActionController*>(top->holder()) : nullptr;
}

QList<LocalRequest> StaffGateFixture::requestsTo(const QByteArray& method,
                                                 const QString& path) const {
    QList<LocalRequest> found;
    for (const LocalRequest& r : m_server->requests()) {
        if (r.method == method && r.path == path) {
            found.append(r);
        }
    }
    return found;
}

void StaffGateFixture::snapshot(const QString& name) {
    const QString dir = qEnvironmentVariable("PLUMEO_SNAPSHOT_DIR");
    if (dir.isEmpty()) {
        return;
    }
    QDir().mkpath(dir);
    m_window->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
