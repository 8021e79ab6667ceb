#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// "Basic Shop Information": the rules of its two fields and the step that writes them
// into the registration draft.
class ShopInfoForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "Name is a required field", or "" when the trimmed name is not empty.
    Q_INVOKABLE static QString nameError(const QString& name);
    // "Email is a required field", "Wrong email type", or "".
    Q_INVOKABLE static QString emailError(const QString& email);
    // Writes the trimmed name and e-mail and marks the draft ready; false (nothing written)
    // when a field fails its rule.
    Q_INVOKABLE static bool save(const QString& name, const QString& email);
    // Whether the draft holds what a registration needs.
    static bool draftComplete();
};
