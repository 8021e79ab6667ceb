#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

class LocalStore;

// One picture of the screen gallery: a route opened with a sample argument in a named
// state, by the demo owner or the demo staff member.
struct GallerySample {
    QString route;                             // the route name to open
    QString state = QStringLiteral("loaded");  // what the picture shows: empty, loaded, error...
    std::function<QVariant()> argument;        // the sample argument; none: no argument
    bool asStaff = false;                      // signed in as the demo staff member
    bool sheet = false;                        // opened as a bottom sheet
    std::function<void()> prepare;             // run before the route opens (stand-in switches...)
    std::function<void(QObject*)> opened;      // run with the page's holder once it loaded
    QString onlyAt;                            // "phone" or "tablet": shown at that size only
    bool readOnly = false;
    // Changes the stand-in's data for this picture; every picture's changes are undone.
    std::function<void(LocalStore&)> serve;  // the session's read-only flag set while shown
};

// Each screen family lists its own samples in gallery/samples/<family>_samples.cpp.
namespace gallery_samples {
QList<GallerySample> auth();
QList<GallerySample> calendar();
QList<GallerySample> booking();
QList<GallerySample> checkout();
QList<GallerySample> staff();
QList<GallerySample> catalogue();
QList<GallerySample> customer();
QList<GallerySample> kiosk();
QList<GallerySample> settings();
QList<GallerySample> activity();
QList<GallerySample> campaign();

// Every family's samples, in the order above.
inline QList<GallerySample> all() {
    QList<GallerySample> samples;
    for (const auto& family : {auth, calendar, booking, checkout, staff, catalogue, customer, kiosk,
                               settings, activity, campaign}) {
        samples += family();
    }
    return samples;
}
}  // namespace gallery_samples
