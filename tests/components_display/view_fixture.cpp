#include "components_display/view_fixture.h"

#include <QTest>

#include "components/ui_kit_setup.h"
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
    property int underneathClicks: 0
    visible: true
    color: "white"

    Item {
        id: content
        anchors.fill: parent
        Rectangle {
            objectName: "underneath"
            x: 10; y: 10; width: 120; height: 40
            color: "#DDDDDD"
            TapHandler { onTapped: window.underneathClicks += 1 }
        }
        DialogLayer { objectName: "dialogLayerUnderTest"; anchors.fill: parent; host: window.host }
        ToastLayer { anchors.fill: parent; host: window.host }
    }
    AnimationLoadingWidget { anchors.fill: parent; backdrop: content }
}
)";

}  // namespace

void OverlayViewTest::SetUp() {
    m_host = std::make_unique<QmlDialogHost>([this]() -> QWindow* { return m_window; });
    DialogUtils::setHost(m_host.get());
}

void OverlayViewTest::TearDown() {
    AnimationLoading::dismiss();
    DialogUtils::setHost(nullptr);
    m_window = nullptr;
    m_engine.reset();
    m_host.reset();
}

void OverlayViewTest::load(const QSize& size) {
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

QQuickItem* OverlayViewTest::item(const QString& objectName) const {
    return findItem(m_window, objectName);
}

void OverlayViewTest::clickAt(const QPointF& scenePoint) {
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
    QCoreApplication::processEvents();
}

bool OverlayViewTest::click(const QString& objectName) {
    QQuickItem* target = item(objectName);
    if (!target || !target->isVisible()) {
        return false;
    }
    clickAt(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
    return true;
}

QString OverlayViewTest::textOf(const QString& objectName) const {
    QQuickItem* target = item(objectName);
    return target ? target->property("text").toString() : QString();
}

int OverlayViewTest::openDialogs() const {
    QQuickItem* layer = item(QStringLiteral("dialogLayerUnderTest"));
    return layer ? layer->property("openCount").toInt() : -1;
}
