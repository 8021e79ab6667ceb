#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "support/demo_clock.h"
#include "support/signed_in_app.h"

// The whole application offscreen over the stand-in back end, driven the way a person at
// the desk drives it: find what the screen shows, tap it, type into it, wait until the
// screen shows what the user waits for.
class JourneyApp : public SignedInApp {
protected:
    // The journeys run on a working weekday: the device's clock is pinned to the coming
    // Wednesday (at half past nine in the shop) and the stand-in's demo bookings are placed
    // around it, so that the demo staff work that day whatever day the tests run.
    void SetUp() override;
    const PinnedDemoClock m_clock{comingWednesday()};
    const QDate m_day = m_clock.day();

    // Signs in through the login screen with an e-mail and password and waits for the
    // main shell.
    bool signIn(const QString& email, const QString& password);

    // The visible items whose accessible name (or text) contains the text.
    QList<QQuickItem*> shown(const QString& text) const;
    // Waits until an item showing the text is visible.
    QQuickItem* waitShown(const QString& text, int timeoutMs = 5000) const;
    bool tapName(const QString& objectName);
    // Taps the visible booking card whose customer or service text contains the text.
    bool tapCard(const QString& text);
    bool tapWhere(const std::function<QQuickItem*()>& find);
    // The visible booking cards, and their service and customer texts.
    QList<QQuickItem*> cardItems() const;
    QStringList cards() const;

    // Scrolls the list, form or grid that holds the item with the mouse wheel until the
    // item is in view, as a user would.
    bool scrollIntoView(QQuickItem* item);

    // Saves the window under build/screens/journeys/<name>.png.
    void finalShot(const QString& name);
};
