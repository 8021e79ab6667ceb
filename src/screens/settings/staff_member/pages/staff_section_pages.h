#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

// Where each section of a staff record lives: the tablet page shown beside the tabs, and
// the phone route pushed from the menu (with its argument made from the member).
class StaffSectionPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The page of a section (an index of the full section list) on a tablet.
    Q_INVOKABLE static QUrl tabletPage(int section);
    // Pushes the section's phone route for the member held by the record.
    Q_INVOKABLE static void openPhoneSection(int section, QObject* record);
};
