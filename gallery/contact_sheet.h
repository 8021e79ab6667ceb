#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One picture on a contact sheet and the text written under it.
struct ContactTile {
    QImage image;
    QString label;
};

namespace contact_sheet {

// Tiles every picture, scaled to tileWidth, in rows of `columns`, each with its label
// under it, on a light grey ground.
QImage compose(const QList<ContactTile>& tiles, int tileWidth, int columns);

// A picture is blank when it holds a single colour.
bool isBlank(const QImage& image);

}  // namespace contact_sheet
