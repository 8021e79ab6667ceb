#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

#include "screens/settings/staff_member/cubits/staff_passcode/staff_passcode_cubit.h"

// The tablet permissions section's holder: a StaffPasscodeCubit for the member's id,
// made anew when the id changes.
class StaffPermissionTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString staffId READ staffId WRITE setStaffId NOTIFY cubitChanged)
    Q_PROPERTY(StaffPasscodeCubit* cubit READ cubit NOTIFY cubitChanged)
public:
    using QObject::QObject;
    ~StaffPermissionTabModel() override;

    QString staffId() const { return m_staffId; }
    void setStaffId(const QString& staffId);
    StaffPasscodeCubit* cubit() const { return m_cubit.get(); }

Q_SIGNALS:
    void cubitChanged();

private:
    QString m_staffId;
    bool m_made = false;
    std::unique_ptr<StaffPasscodeCubit> m_cubit;
};
