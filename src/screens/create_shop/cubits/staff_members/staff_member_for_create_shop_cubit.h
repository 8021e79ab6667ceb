#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QVariantList>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "screens/create_shop/cubits/staff_members/staff_member_for_create_shop_state.h"

// "Staff Members" of a new shop: the owner created first when the sign-up gave a name,
// members added and edited through "New Staff Member", and "Done", which saves the new
// shop's zone, phone, booking hours and industry and opens the main shell.
class StaffMemberForCreateShopCubit : public CubitMixin<StaffMemberForCreateShopState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    // One {"id", "name"} per member, in the order of creation.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(bool canDone READ canDone NOTIFY stateChanged)
public:
    static inline const QString kUpdateFailed = QStringLiteral("Update staff member failed");

    // Starts with the members the draft already holds; creates the owner when the draft
    // names one and holds none yet.
    explicit StaffMemberForCreateShopCubit(QObject* parent = nullptr);

    QVariantList rows() const;
    bool canDone() const { return !state().staffs.isEmpty(); }

    QCoro::Task<> onCreate(QString email, QString name);
    void onUpdate(const QString& email, const QString& name, const QString& staffId);
    // A new member when staffId is empty, else a change of the listed one.
    Q_INVOKABLE void onModifyStaff(const QString& email, const QString& name,
                                   const QString& staffId);
    QCoro::Task<> onDone();
    Q_INVOKABLE void done();

    // "Add more" (index -1) or a row: "New Staff Member" over this holder.
    Q_INVOKABLE void openMember(int index);

    // The shop update that "Done" sends, from the draft and the stored shop.
    static QJsonObject doneBody();

private:
    // Emits the list and keeps it in the draft.
    void setStaffs(QList<StaffModel> staffs);
    void restore(const StaffModel& previous);
};
