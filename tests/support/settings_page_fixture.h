#pragma once

#include <QJsonObject>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "core/logging/report_sink.h"
#include "local_server.h"
#include "routes/route_page.h"
#include "support/prefs_fixture.h"
#include "support/window_fixture.h"

// The stand-in back end with every service role on it, the demo shop as the session's
// shop ("shopId" stored, DataConstants filled from the stand-in's shop), and a window
// with the dialog, toast and loading layers in which routes' pages are opened.
class SettingsPageFixture : public PrefsFixture, public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the session shop's settings (and the stand-in's) before a page opens.
    void useShopMetadata(const QJsonObject& metadata);
    // The stand-in's stored shop.
    QJsonObject serverShop() const;

    void load(const QSize& size = QSize(390, 844));
    // Builds the route's page with its holder and shows it in the window.
    QQuickItem* open(const QString& route, const QVariant& argument = {});
    template <typename T>
    T* holder() const {
        return m_pages.empty() ? nullptr : qobject_cast<T*>(m_pages.back()->holder());
    }
    // Closes the top page and its holder.
    void closePage();

    // Scrolls the flickable so that the item shows near its top.
    void scrollTo(QQuickItem* flickable, QQuickItem* target);
    // Saves the window to <build>/screens/<name>.png.
    void capture(const QString& name);
    QList<LocalRequest> requestsTo(const QByteArray& method, const QString& prefix) const;

    std::unique_ptr<LocalServer> m_server;
    MemoryReportSink* m_sink = nullptr;
    std::vector<std::unique_ptr<RoutePage>> m_pages;
    std::vector<std::unique_ptr<QQuickItem>> m_items;
};
