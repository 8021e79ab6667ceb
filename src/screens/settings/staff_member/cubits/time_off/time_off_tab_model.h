#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>
#include <memory>

#include "screens/settings/staff_member/cubits/time_off/staff_time_off_cubit.h"

// The tablet time-off tab's holder: a StaffTimeOffCubit for the member (a StaffModel in
// `staff`), made anew when the member's service id changes, closed with the tab.
class TimeOffTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant staff READ staff WRITE setStaff NOTIFY cubitChanged)
    Q_PROPERTY(StaffTimeOffCubit* cubit READ cubit NOTIFY cubitChanged)
public:
    using QObject::QObject;
    ~TimeOffTabModel() override;

    QVariant staff() const { return m_staff; }
    void setStaff(const QVariant& staff);
    StaffTimeOffCubit* cubit() const { return m_cubit.get(); }

Q_SIGNALS:
    void cubitChanged();

private:
    QVariant m_staff;
    std::unique_ptr<StaffTimeOffCubit> m_cubit;
};
