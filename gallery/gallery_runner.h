#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class LocalServer;
class PlumeoApplication;

struct GalleryOptions {
    QString outDir;      // where the pictures and contact sheets go
    QString only;        // a pattern the route must match; empty: every route
    int limit = -1;      // at most this many samples; negative: all
    bool check = false;  // fail when a picture is missing or blank
};

// Opens every sample of the gallery in the running application, at phone and tablet
// size, and writes one picture per sample and size plus one contact sheet per size.
// Gives the process's exit status.
QCoro::Task<int> runGallery(PlumeoApplication& app, LocalServer& server, GalleryOptions options);
