#pragma once

#include <QList>
#include <QMap>
#include <QString>

// The selectable phone countries, each a map {"name", "code", "flag"}, in this order:
// United States ("+1"), then Australia ("+61"). Never changes.
const QList<QMap<QString, QString>>& countries();
