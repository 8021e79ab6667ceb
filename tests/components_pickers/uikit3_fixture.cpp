/*
 * Builds the services and the QML window that component tests run against, and takes them down
 * again in dependency order. SetUp() creates no window, so load() must come before place(), clicks
 * or typing, which use the engine and window it makes. Placed items are owned by the fixture and
 * only shown by the window, which is why they are released while both still exist. Results are
 * read back from the item tree, the captured logs and the server's request list.
 */
#include "components_pickers/uikit3_fixture.h"

#include <QQmlComponent>
#include <QTest>

#include "components/ui_kit_setup.h"
#include "constants/app_settings.h"
#include "constants/config.h"
#include "core/api/auth/auth_api_client.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/crash_reporting.h"
#include "core/network/dio_client.h"
#include "support/local_server_fixture.h"
#include "support/qml_finder.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

namespace {

// Placed items join `content` at the default z of 0, so dialogs (10) cover them and toasts (11)
// cover dialogs. The loading widget sits outside `content` because it takes that item as its
// backdrop.
const char* const kRoot = R"(
import QtQuick
import Plumeo

Window {
    id: window
    property QmlDialogHost host: null
    visible: true
    color: "white"

    Item {
        id: content
        objectName: "content"
        anchors.fill: parent
        DialogLayer { objectName: "dialogLayerUnderTest"; anchors.fill: parent; host: window.host; z: 10 }
        ToastLayer { anchors.fill: parent; host: window.host; z: 11 }
    }
    AnimationLoadingWidget { anchors.fill: parent; backdrop: content }
}
)";

// The filter goes by message text: a warning without "qml" in it is dropped, and so is every
// message of another level.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // QML warnings fail loudly; the HTTP client's console lines stay quiet.
    if (type == QtWarningMsg && message.contains(QLatin1String("qml"))) {
        fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

void Uikit3Fixture::SetUp() {
    PrefsFixture::SetUp();
    qInstallMessageHandler(quiet);
    m_server = startLocalServer();
    const QString base = m_server->baseUrl();
    // The factories outlive this function, so they capture the address by value.
    getIt().registerFactory<AuthApiClient>(
        [base] { return std::make_unique<AuthApiClient>(DioClient::setup(), base); });
    getIt().registerFactory<ReviewApiClient>(
        [base] { return std::make_unique<ReviewApiClient>(DioClient::setup(), base); });
    auto sink = std::make_unique<MemoryReportSink>();
    // The raw pointer is taken before the move, as ownership of the sink passes to CrashReporting.
    m_sink = sink.get();
    CrashReporting::start(CrashReporting::Options{}, std::move(sink));
    // The host gets a function instead of a window because m_window is still null here and changes
    // with load().
    m_host = std::make_unique<RecordingHost>([this]() -> QWindow* { return m_window; });
    DialogUtils::setHost(m_host.get());
}

void Uikit3Fixture::TearDown() {
    AnimationLoading::dismiss();
    // Placed items go while their engine is alive. m_window is cleared before the engine that owns
    // the window is reset, so the host's function cannot return a deleted window.
    m_placed.clear();
    m_window = nullptr;
    m_engine.reset();
    DialogUtils::setHost(nullptr);
    // The host goes after the engine, whose root object holds it as a property, and after
    // DialogUtils has let go of its raw pointer.
    m_host.reset();
    DioClient::setup().cancelAll();
    CrashReporting::stop();
    qInstallMessageHandler(nullptr);
    m_server.reset();
    PrefsFixture::TearDown();
}

void Uikit3Fixture::load(const QSize& size) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    installUiKit(*m_engine);
    // Initial properties are applied while the root is created, so the layers bind to the real
    // host from the start.
    m_engine->setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(m_host.get())},
                                    {QStringLiteral("width"), size.width()},
                                    {QStringLiteral("height"), size.height()}});
    m_engine->loadData(kRoot);
    ASSERT_FALSE(m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    ASSERT_NE(m_window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
}

QQuickItem* Uikit3Fixture::place(const QByteArray& qml) {
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nimport Plumeo\n" + qml,
                      QUrl(QStringLiteral("file:///placed.qml")));
    // Ownership stays here until the object proves to be an item; on the early return anything
    // else is freed.
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    auto* placed = qobject_cast<QQuickItem*>(object.get());
    if (!placed) {
        return nullptr;
    }
    object.release();
    // A parent item only places the child on screen and does not own it, so m_placed does.
    placed->setParentItem(item(QStringLiteral("content")));
    m_placed.emplace_back(placed);
    QCoreApplication::processEvents();
    return placed;
}

QQuickItem* Uikit3Fixture::item(const QString& objectName) const {
    return findItem(m_window, objectName);
}

void Uikit3Fixture::clickAt(const QPointF& scenePoint) {
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
    QCoreApplication::processEvents();
}

void Uikit3Fixture::clickItem(QQuickItem* target) {
    clickAt(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
}

bool Uikit3Fixture::click(const QString& objectName) {
    QQuickItem* target = item(objectName);
    // isVisible() also covers the ancestors, so an item inside a hidden parent is not clicked.
    if (!target || !target->isVisible()) {
        return false;
    }
    clickItem(target);
    return true;
}

int Uikit3Fixture::openDialogs() const {
    QQuickItem* layer = item(QStringLiteral("dialogLayerUnderTest"));
    // -1 tells a missing layer apart from a layer with no open dialogs.
    return layer ? layer->property("openCount").toInt() : -1;
}

bool Uikit3Fixture::hasLog(const QString& message) const {
    for (const LogEntry& e : m_sink->logs) {
        if (e.message == message) {
            return true;
        }
    }
    return false;
}

QList<LocalRequest> Uikit3Fixture::requestsTo(const QByteArray& method,
                                              const QString& prefix) const {
    QList<LocalRequest> found;
    for (const LocalRequest& r : m_server->requests()) {
        // An empty prefix matches every path, which gives all requests of the method.
        if (r.method == method && r.path.startsWith(prefix)) {
            found.append(r);
        }
    }
    return found;
}

void Uikit3Fixture::typeText(const QString& text) {
    for (const QChar key : text) {
        // Characters outside Latin-1 become 0 here, so the text has to stay within Latin-1.
        QTest::keyClick(m_window, key.toLatin1());
    }
    QCoreApplication::processEvents();
}
