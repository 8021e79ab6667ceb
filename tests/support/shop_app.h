#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

#include "main/my_app.h"
#include "main/plumeo_application.h"
#include "routes/app_navigator.h"
#include "support/backend_fixture.h"

// The whole application offscreen over the stand-in back end, signed in as the demo
// owner, at a given window size.
class ShopApp : public BackendFixture {
protected:
    void start(const QSize& size);
    // The shop the session is stored for before start-up.
    QString m_shopId = QStringLiteral("shop-demo-1");
    void TearDown() override;

    AppNavigator& navigator() { return *m_app->myApp()->navigator(); }
    QQuickWindow& window() { return *m_app->window(); }
    QQuickItem* item(const QString& objectName);
    // Waits for the item and taps its centre.
    bool tap(const QString& objectName);
    bool tapItem(QQuickItem* target);
    // Focuses the item's text input and types the text.
    bool typeInto(const QString& fieldObjectName, const QString& text);
    void backspace(int times);
    QList<LocalRequest> sentTo(const QByteArray& method, const QString& prefix) const;

    QTemporaryDir m_dir;
    std::unique_ptr<PlumeoApplication> m_app;
};
