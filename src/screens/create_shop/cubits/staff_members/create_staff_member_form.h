#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QString>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/staff/staff_model.h"

class StaffMemberForCreateShopCubit;

struct CreateStaffMemberFormState {
    Q_GADGET
    Q_PROPERTY(bool acceptable MEMBER acceptable)
public:
    // The action may be tapped: false until the first change.
    bool acceptable = false;

    friend bool operator==(const CreateStaffMemberFormState&,
                           const CreateStaffMemberFormState&) = default;
};

// "New Staff Member": the name and e-mail of a new or listed member, the rule that allows
// "Create" or "Update", and the action that hands them to "Staff Members".
class CreateStaffMemberForm : public CubitMixin<CreateStaffMemberFormState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(CreateStaffMemberFormState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString initialName READ initialName CONSTANT)
    Q_PROPERTY(QString initialEmail READ initialEmail CONSTANT)
    Q_PROPERTY(QString actionText READ actionText CONSTANT)
public:
    CreateStaffMemberForm(std::optional<StaffModel> staff,
                          QPointer<StaffMemberForCreateShopCubit> cubit, QObject* parent = nullptr);

    QString initialName() const;
    QString initialEmail() const;
    // "Create" for a new member or one without an id, else "Update".
    QString actionText() const;

    // Whether the texts may be sent: a trimmed name, an empty or valid trimmed e-mail and,
    // for a member that has a name, a change of either trimmed text.
    static bool acceptable(const std::optional<StaffModel>& staff, const QString& name,
                           const QString& email);
    // Re-evaluated after every change of either text.
    Q_INVOKABLE void edited(const QString& name, const QString& email);
    // Hands the trimmed texts to "Staff Members" without waiting and closes the page.
    Q_INVOKABLE void submit(const QString& name, const QString& email);

private:
    std::optional<StaffModel> m_staff;
    QPointer<StaffMemberForCreateShopCubit> m_cubit;
};
