#pragma once

#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/logging/report_sink.h"
#include "local_server.h"
#include "routes/route_page.h"
#include "support/prefs_fixture.h"
#include "utils/qml_dialog_host.h"

// A dialog host that also records every toast by kind.
class ToastRecordingHost : public QmlDialogHost {
public:
    using QmlDialogHost::QmlDialogHost;
    void showToast(ToastKind kind, const QString& text,
                   std::chrono::milliseconds duration) override;
    QStringList failed;
    QStringList succeeded;
    QStringList plain;
};

// The stand-in back end with every service role on it, the demo shop as the session's
// shop ("shopId" stored, DataConstants filled from the stand-in's shop), and a window
// with the dialog, toast and loading layers in which routes' pages are opened.
class SettingsPageFixture : public PrefsFixture {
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

    QQuickItem* item(const QString& objectName) const;
    // The item under `root` (the window when null) with this objectName that is visible.
    QQuickItem* visibleItem(const QString& objectName, QQuickItem* root = nullptr) const;
    // The item whose Accessible.name or text equals the text (visible ones only).
    QQuickItem* itemWithText(const QString& text) const;
    bool click(const QString& objectName);
    bool clickText(const QString& text);
    void clickItem(QQuickItem* target);
    void typeText(const QString& text);
    // Scrolls the flickable so that the item shows near its top.
    void scrollTo(QQuickItem* flickable, QQuickItem* target);
    // Saves the window to <build>/screens/<name>.png.
    void capture(const QString& name);
    int openDialogs() const;
    QList<LocalRequest> requestsTo(const QByteArray& method, const QString& prefix) const;

    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<ToastRecordingHost> m_host;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    MemoryReportSink* m_sink = nullptr;
    std::vector<std::unique_ptr<RoutePage>> m_pages;
    std::vector<std::unique_ptr<QQuickItem>> m_items;
};
