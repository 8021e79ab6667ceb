/*
 * Opens a route's page in a test window and drives it with simulated clicks. openPage() loads the
 * window, has the routes manager build the route, then creates the page with that route as a
 * property, so find() and tap() come after it.
 */
#include "support/page_fixture.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "routes/routes_manager.h"
#include "support/qml_finder.h"

void PageFixture::SetUp() {
    BackendFixture::SetUp();
    installDialogHost();
}

void PageFixture::TearDown() {
    // The page was given a raw pointer to the route, so it must go before the route does.
    m_page.reset();
    m_route.reset();
    closeWindow();
    removeDialogHost();
    BackendFixture::TearDown();
}

bool PageFixture::openPage(const QString& route, const QVariant& argument, QSize size) {
    // Same order as in TearDown(): the old page goes before its route is replaced below.
    m_page.reset();
    if (!loadWindow(rootDocument({}), size)) {
        return false;
    }
    m_route = RoutesManager::generateRoute({route, argument});
    if (!m_route) {
        return false;
    }
    m_page = createFile(m_route->pageUrl(),
                        {{QStringLiteral("route"), QVariant::fromValue(m_route.get())}});
    return m_page != nullptr;
}

QQuickItem* PageFixture::find(const QString& name, QQuickItem* within) const {
    return within ? findItem(within, name) : item(name);
}

bool PageFixture::tap(const QString& name, QQuickItem* within) {
    QQuickItem* target = find(name, within);
    if (!target || !target->isVisible()) {
        return false;
    }
    // Taps of a person: never two within a double-click interval.
    spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    clickItem(target);
    return true;
}

void PageFixture::shot(const QString& name) const {
    if (qEnvironmentVariableIsSet("PLUMEO_SHOTS")) {
        saveShot(qEnvironmentVariable("PLUMEO_SHOTS") + QLatin1Char('/') + name +
                 QStringLiteral(".png"));
    }
}
