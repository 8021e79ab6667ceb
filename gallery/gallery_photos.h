#pragma once

#include <QStringList>

class LocalServer;

// The demo shop's photos: a few drawn pictures that the stand-in serves as the shop's
// album, and the same pictures as local files for the upload page.
namespace gallery_photos {

// Stores the pictures as uploads of the stand-in and lists them as the shop's photos.
void addTo(LocalServer& server);
// The album's addresses, as the shop lists them.
QStringList albumUrls(const LocalServer& server);
// The pictures as files in the gallery's own cache folder (written on first use).
QStringList files();

}  // namespace gallery_photos
