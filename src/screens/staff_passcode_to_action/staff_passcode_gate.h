#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The gate for a view that asks it itself (a button whose effect is the view's own):
//
//   StaffPasscodeGate {
//       id: eyeGate
//       permission: "viewEditPasscode"
//       onAllowed: passcodeHidden = !passcodeHidden
//   }
//   ... onClicked: eyeGate.request()
//
// `allowed` fires when the gate runs the action, `cancelled` when the keypad was
// cancelled. The element is the gate's context: a view destroyed while the gate decides
// receives nothing.
class StaffPasscodeGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString permission READ permission WRITE setPermission NOTIFY permissionChanged)
public:
    using QObject::QObject;

    QString permission() const { return m_permission; }
    void setPermission(const QString& permission);

    // Runs the gate for the permission; an unknown permission name is refused with a
    // warning and nothing runs.
    Q_INVOKABLE void request();

Q_SIGNALS:
    void permissionChanged();
    void allowed();
    void cancelled();

private:
    QString m_permission;
};
