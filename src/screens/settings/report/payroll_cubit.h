#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QVariantList>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "screens/settings/report/payroll_state.h"

// The payroll and daily report pages ("/payroll", "/daily"): the staff field, the range
// and "Generate". An owner gets one line per staff member and a total; a signed-in staff
// member gets the own breakdown. Each page makes its own holder.
class PayrollCubit : public CubitMixin<PayrollState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(bool isStaff READ isStaff CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    // The chosen range's label ("Today", "This week", ...).
    Q_PROPERTY(QString timeLabel READ timeLabel NOTIFY stateChanged)
    // The chosen staff members' names joined by ", "; empty when none is chosen.
    Q_PROPERTY(QString staffNames READ staffNames NOTIFY stateChanged)
    Q_PROPERTY(int staffCount READ staffCount NOTIFY stateChanged)
    // Whether "others" follows the names on a tablet and on a phone.
    Q_PROPERTY(bool othersOnTablet READ othersOnTablet NOTIFY stateChanged)
    Q_PROPERTY(bool othersOnPhone READ othersOnPhone NOTIFY stateChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY stateChanged)
    // The owner's table: maps with "name" and "total" (money text).
    Q_PROPERTY(QVariantList ownerRows READ ownerRows NOTIFY stateChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY stateChanged)
    // The staff breakdown and the payout lines below it: maps with "label", "value"
    // (money text) and "style" ("header", "bold" or "").
    Q_PROPERTY(QVariantList staffRows READ staffRows NOTIFY stateChanged)
    Q_PROPERTY(QVariantList payoutRows READ payoutRows NOTIFY stateChanged)
public:
    // `daily` picks the daily report's title.
    explicit PayrollCubit(bool daily, QObject* parent = nullptr);

    bool isStaff() const { return m_isStaff; }
    QString title() const { return m_title; }
    QString timeLabel() const;
    QString staffNames() const;
    int staffCount() const { return static_cast<int>(state().selectStaffs.size()); }
    // Whether "others" follows the names: more than 4 chosen on a tablet, 2 on a phone.
    Q_INVOKABLE bool showOthers(bool tablet) const;
    bool othersOnTablet() const { return showOthers(true); }
    bool othersOnPhone() const { return showOthers(false); }
    bool hasReport() const;
    QVariantList ownerRows() const;
    QString totalText() const;
    QVariantList staffRows() const;
    QVariantList payoutRows() const;

    void onChangeSelectedTime(const SelectTimeArgs& range);
    void onChangeStaffs(const QList<StaffModel>& staffs);
    // The pickers: the range picker's answer (none changes nothing), the staff picker's
    // (none empties the choice).
    Q_INVOKABLE void openTimePicker();
    Q_INVOKABLE void openStaffPicker();

    Q_INVOKABLE void generate();
    QCoro::Task<> onGenerate();

    // The page titles for a role: "Payrolls" / "Payrolls [shop]", "Daily" / "shop - Daily".
    static QString titleFor(bool daily, bool staff, const QString& shopName);

private:
    QCoro::Task<std::optional<QList<PosRecordDto>>> payrollOfShop();
    QCoro::Task<std::optional<PosRecordDto>> payrollOfStaff();
    QCoro::Task<> pickTime();
    QCoro::Task<> pickStaffs();

    bool m_isStaff;
    QString m_title;
};
