#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QObject>
#include <QVariant>

// The texts of a dropdown's entries.
class DropdownEntries : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit DropdownEntries(QObject* parent = nullptr) : QObject(parent) {}

    // In this order: a count of minutes as hours and minutes when minutes is on; else
    // what the label function gives for the item; else the item itself as text.
    Q_INVOKABLE QString entryText(const QJSValue& item, bool minutes,
                                  const QJSValue& labelFunction) const;
};
