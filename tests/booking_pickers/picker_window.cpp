#include "booking_pickers/picker_window.h"

#include <QDir>
#include <QQmlComponent>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include "components/ui_kit_setup.h"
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
    color: "#F4F4F4"
    Item {
        id: content
        objectName: "content"
        anchors.fill: parent
        DialogLayer { objectName: "dialogLayerUnderTest"; anchors.fill: parent; host: window.host; z: 10 }
    }
}
)";

}  // namespace

void PickerWindow::SetUp() {
    PrefsFixture::SetUp();
    m_now = QDateTime(QDate(2026, 5, 13), QTime(14, 30));
    AppClock::setSource([this] { return m_now; });
    m_host = std::make_unique<QmlDialogHost>([this]() -> QWindow* { return m_window; });
    DialogUtils::setHost(m_host.get());
}

void PickerWindow::TearDown() {
    m_placed.clear();
    m_window = nullptr;
    m_engine.reset();
    DialogUtils::setHost(nullptr);
    m_host.reset();
    AppClock::setSource({});
    PrefsFixture::TearDown();
}

void PickerWindow::load(const QSize& size) {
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
}

QQuickItem* PickerWindow::place(const QByteArray& qml) {
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nimport Plumeo\n" + qml,
                      QUrl(QStringLiteral("file:///placed.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    auto* placed = qobject_cast<QQuickItem*>(object.get());
    if (!placed) {
        return nullptr;
    }
    object.release();
    placed->setParentItem(item(QStringLiteral("content")));
    m_placed.emplace_back(placed);
    QCoreApplication::processEvents();
    return placed;
}

QQuickItem* PickerWindow::item(const QString& objectName) const {
    return findItem(m_window, objectName);
}

void PickerWindow::clickItem(QQuickItem* target) {
    // Grids place their cells at polish time: click where the cell will be drawn.
    QQuickTest::qWaitForPolish(m_window);
    const QPointF p = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, p.toPoint());
    QCoreApplication::processEvents();
}

bool PickerWindow::click(const QString& objectName) {
    QQuickItem* target = item(objectName);
    if (!target || !target->isVisible()) {
        return false;
    }
    clickItem(target);
    return true;
}

int PickerWindow::openDialogs() const {
    QQuickItem* layer = item(QStringLiteral("dialogLayerUnderTest"));
    return layer ? layer->property("openCount").toInt() : -1;
}

void PickerWindow::snap(const QString& name) const {
    const QString dir = QDir::temp().filePath(QStringLiteral("plumeo_screens"));
    QDir().mkpath(dir);
    m_window->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
