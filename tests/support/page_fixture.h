#pragma once

#include <QQuickItem>
#include <memory>

#include "routes/route_page.h"
#include "support/backend_fixture.h"
#include "support/window_fixture.h"

// The stand-in back end and an offscreen window with the dialog layer, on which a route's
// page is opened the way the navigator builds it, then tapped like a person would.
class PageFixture : public BackendFixture, public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens `route` with `argument` on a window of `size`; false when the route refused it.
    bool openPage(const QString& route, const QVariant& argument, QSize size);
    QObject* holder() const { return m_route ? m_route->holder() : nullptr; }
    QQuickItem* find(const QString& name, QQuickItem* within = nullptr) const;
    // A tap in the middle of a visible item, a double-click interval after the last one.
    bool tap(const QString& name, QQuickItem* within = nullptr);
    // Saves the window to $PLUMEO_SHOTS/<name>.png when that folder is given.
    void shot(const QString& name) const;

    std::unique_ptr<RoutePage> m_route;
    std::unique_ptr<QQuickItem> m_page;
};
