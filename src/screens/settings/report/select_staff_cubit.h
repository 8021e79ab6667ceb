#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QVariant>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "screens/settings/report/select_staff_list_model.h"
#include "screens/settings/report/select_staff_state.h"

// The staff picker ("/selectStaffPage"): the shop's staff members with ticks, loaded
// once per opening with nothing ticked; "Save" closes the page with the ticked ones.
class SelectStaffCubit : public CubitMixin<SelectStaffState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(bool initial READ initial NOTIFY stateChanged)
    // "Save" shows while at least one member is ticked.
    Q_PROPERTY(bool canSave READ canSave NOTIFY stateChanged)
    Q_PROPERTY(SelectStaffListModel* staffs READ staffs CONSTANT)
    Q_PROPERTY(QVariant result READ result NOTIFY stateChanged)
public:
    explicit SelectStaffCubit(QObject* parent = nullptr);

    bool initial() const { return state().initial; }
    bool canSave() const { return !state().selectedStaff().isEmpty(); }
    SelectStaffListModel* staffs() { return &m_rows; }
    QVariant result() const { return m_result; }

    QCoro::Task<> getStaffs();
    // Inverts the tick of the first member with that id; an empty or unknown id does
    // nothing.
    Q_INVOKABLE void onChangeServiceState(const QString& staffId);
    // Ticks or clears every member.
    Q_INVOKABLE void onChangeAllServiceState(bool selected);
    // Closes the page with the ticked members.
    Q_INVOKABLE void save();

    // Opens the picker; the ticked members, or none when left without "Save".
    static QCoro::Task<std::optional<QList<StaffModel>>> navigated();

private:
    void change(SelectStaffState next);

    SelectStaffListModel m_rows;
    QVariant m_result;
};
