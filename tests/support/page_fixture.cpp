#include "support/page_fixture.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QStyleHints>
#include <QTest>

#include "components/ui_kit_setup.h"
#include "routes/routes_manager.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/dialog_utils.h"

namespace {

const char* const kRoot = R"(
import QtQuick
import Plumeo
Window {
    id: window
    property QmlDialogHost host: null
    visible: true
    Item {
        id: content
        objectName: "content"
        anchors.fill: parent
        DialogLayer { anchors.fill: parent; host: window.host; z: 10 }
    }
}
)";

}  // namespace

void PageFixture::SetUp() {
    BackendFixture::SetUp();
    m_host = std::make_unique<QmlDialogHost>([this]() -> QWindow* { return m_window; });
    DialogUtils::setHost(m_host.get());
}

void PageFixture::TearDown() {
    m_page.reset();
    m_route.reset();
    m_engine.reset();
    DialogUtils::setHost(nullptr);
    m_host.reset();
    BackendFixture::TearDown();
}

bool PageFixture::openPage(const QString& route, const QVariant& argument, QSize size) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    installUiKit(*m_engine);
    m_engine->setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(m_host.get())},
                                    {QStringLiteral("width"), size.width()},
                                    {QStringLiteral("height"), size.height()}});
    m_engine->loadData(kRoot);
    if (m_engine->rootObjects().isEmpty()) {
        return false;
    }
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    // The layout follows the window: a phone test runs in a phone-sized one.
    if (!m_window || !QTest::qWaitForWindowExposed(m_window) || m_window->size() != size) {
        return false;
    }
    m_route = RoutesManager::generateRoute({route, argument});
    if (!m_route) {
        return false;
    }
    QQmlComponent component(m_engine.get(), m_route->pageUrl());
    m_page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("route"), QVariant::fromValue(m_route.get())}})));
    if (!m_page) {
        qWarning("%s", qPrintable(component.errorString()));
        return false;
    }
    QQuickItem* content = findItem(m_window, QStringLiteral("content"));
    m_page->setParentItem(content);
    m_page->setSize(content->size());
    QCoreApplication::processEvents();
    return true;
}

QQuickItem* PageFixture::find(const QString& name, QQuickItem* within) const {
    return within ? findItem(within, name) : findItem(m_window, name);
}

bool PageFixture::tap(const QString& name, QQuickItem* within) {
    QQuickItem* target = find(name, within);
    if (!target || !target->isVisible()) {
        return false;
    }
    // Taps of a person: never two within a double-click interval.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    QTest::mouseClick(
        m_window, Qt::LeftButton, Qt::NoModifier,
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    QCoreApplication::processEvents();
    return true;
}

QString PageFixture::textOf(const QString& name) const {
    QQuickItem* target = find(name);
    return target ? target->property("text").toString() : QString();
}

void PageFixture::shot(const QString& name) const {
    if (qEnvironmentVariableIsSet("PLUMEO_SHOTS")) {
        m_window->grabWindow().save(qEnvironmentVariable("PLUMEO_SHOTS") + QLatin1Char('/') + name +
                                    QStringLiteral(".png"));
    }
}
