#include "support/booking_fixture.h"

#include <QDir>
#include <QTest>

#include "components/ui_kit_setup.h"
#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "support/qml_finder.h"
#include "utils/app_clock.h"
#include "utils/dialog_utils.h"

namespace {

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
    }
}
)";

}  // namespace

void BookingFixture::SetUp() {
    BackendFixture::SetUp();
    getIt().get<SharedPrefManager>()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
    m_previousZone = shopTimezoneName;
    shopTimezoneName = QStringLiteral("America/Chicago");
    m_now = QDateTime(QDate(2025, 6, 10), QTime(8, 0));
    AppClock::setSource([this] { return m_now; });
    m_host = std::make_unique<ToastRecordingHost>([this]() -> QWindow* { return m_window; });
    DialogUtils::setHost(m_host.get());
}

void BookingFixture::TearDown() {
    m_window = nullptr;
    m_engine.reset();
    DialogUtils::setHost(nullptr);
    m_host.reset();
    AppClock::setSource({});
    shopTimezoneName = m_previousZone;
    DataConstants::clear();
    BackendFixture::TearDown();
}

void BookingFixture::load(const QSize& size) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    installUiKit(*m_engine);
    m_engine->setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(m_host.get())},
                                    {QStringLiteral("width"), size.width()},
                                    {QStringLiteral("height"), size.height()}});
    m_engine->loadData(kRoot);
    ASSERT_FALSE(m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    ASSERT_NE(m_window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    // The layout follows the window: a phone test runs in a phone-sized one.
    ASSERT_EQ(m_window->size(), size);
}

QQuickItem* BookingFixture::item(const QString& objectName) const {
    return m_window ? findItem(m_window, objectName) : nullptr;
}

void BookingFixture::clickItem(QQuickItem* target) {
    const QPointF p = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, p.toPoint());
    QCoreApplication::processEvents();
}

bool BookingFixture::click(const QString& objectName) {
    QQuickItem* target = item(objectName);
    if (!target || !target->isVisible()) {
        return false;
    }
    clickItem(target);
    return true;
}

int BookingFixture::openDialogs() const {
    QQuickItem* layer = item(QStringLiteral("dialogLayerUnderTest"));
    return layer ? layer->property("openCount").toInt() : -1;
}

void BookingFixture::snap(const QString& name) const {
    const QString dir = QDir::temp().filePath(QStringLiteral("plumeo_screens"));
    QDir().mkpath(dir);
    m_window->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QList<LocalRequest> BookingFixture::requestsTo(const QByteArray& method,
                                               const QString& prefix) const {
    QList<LocalRequest> found;
    for (const LocalRequest& r : m_server->requests()) {
        if (r.method == method && r.path.startsWith(prefix)) {
            found.append(r);
        }
    }
    return found;
}

void BookingFixture::seed(const QString& collection, const QJsonObject& record) {
    m_server->store().collection(collection).append(record);
}
