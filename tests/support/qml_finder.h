#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>

// Finds an item under root by objectName (depth first, root included), or nullptr.
QQuickItem* findItem(QObject* root, const QString& objectName);

// Finds every item under root with this objectName.
QList<QQuickItem*> findItems(QObject* root, const QString& objectName);
