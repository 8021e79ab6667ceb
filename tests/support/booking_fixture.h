#pragma once

#include <QDateTime>
#include <QJsonObject>

#include "support/backend_fixture.h"
#include "support/window_fixture.h"

// The stand-in back end for the demo shop in America/Chicago, a dialog host recording
// toasts, the clock pinned, and (after load()) a window with the dialog layer over a
// `content` item.
class BookingFixture : public BackendFixture, public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void load(const QSize& size = QSize(1280, 800));
    // Saves the window to <temp>/plumeo_screens/<name>.png.
    void snap(const QString& name) const;

    // Requests the stand-in saw with this method whose path starts with the prefix.
    QList<LocalRequest> requestsTo(const QByteArray& method, const QString& prefix) const;
    // Adds a record to a collection of the stand-in.
    void seed(const QString& collection, const QJsonObject& record);

    QDateTime m_now;
    QString m_previousZone;
};
