#pragma once

#include <QtQml/qqmlregistration.h>
#include <QTime>
#include <QVariantList>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/staff/staff_model.h"

// The working list of a staff member's weekly hours, as edited.
struct StaffWorkingHoursState {
    QList<BusinessHoursDTO> hours;

    friend bool operator==(const StaffWorkingHoursState&, const StaffWorkingHoursState&) = default;
};

// Edits one staff member's weekly hours (the day entries the record holds) and saves the
// whole record. The record it was made with never changes, so haveChange compares with
// the hours as they were when the view opened.
class StaffWorkingHoursCubit : public CubitMixin<StaffWorkingHoursState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the working-hours views")
    // One row per entry with a weekday name: {day, name, working, start, end (the tablet
    // labels, "Select time" when absent), phoneStart, phoneEnd (absent as 0), startValue,
    // endValue (the hour plus one half when the minute is 1 or more; 7 when absent)}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(bool haveChange READ haveChange NOTIFY stateChanged)
    Q_PROPERTY(bool showCancel READ showCancel CONSTANT)
public:
    static inline const QString kSaveFailedText = QStringLiteral("Cannot update staff");

    // phonePage: the page at "/workingHours" (a save closes it) rather than the tablet section.
    StaffWorkingHoursCubit(StaffModel staff, bool phonePage, QObject* parent = nullptr);

    QVariantList rows() const;
    bool haveChange() const;
    bool showCancel() const;
    const StaffModel& staff() const { return m_staff; }

    // Changes the entry of that day (found by its day, not its position): the given
    // values replace, absent ones keep.
    void onChangeBookingHours(std::optional<int> day, std::optional<QTime> start,
                              std::optional<QTime> end, std::optional<bool> offline);
    Q_INVOKABLE void setWorking(int day, bool working);
    Q_INVOKABLE void setStart(int day, int hour, int minute);
    Q_INVOKABLE void setEnd(int day, int hour, int minute);
    // The phone's start/end picker for the day; choosing times never switches a day on.
    Q_INVOKABLE void pickTimes(int day);
    // Save as the buttons run it: the read-only guard, then onSave.
    Q_INVOKABLE void savePressed();
    // The tablet's "Cancel": the staff list drops its selection.
    Q_INVOKABLE void cancel();
    // The gate for editing booking hours, then the save.
    void onSave();
    QCoro::Task<bool> save();

private:
    QCoro::Task<> runPicker(int day);

    StaffModel m_staff;
    bool m_phonePage;
};

// The tablet section's holder: a StaffWorkingHoursCubit for the member handed in, made
// anew each time the record hands a member (unsaved edits are dropped).
class StaffWorkingHoursTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant staff READ staff WRITE setStaff NOTIFY cubitChanged)
    Q_PROPERTY(StaffWorkingHoursCubit* cubit READ cubit NOTIFY cubitChanged)
public:
    using QObject::QObject;
    ~StaffWorkingHoursTabModel() override;

    QVariant staff() const { return m_staff; }
    void setStaff(const QVariant& staff);
    StaffWorkingHoursCubit* cubit() const { return m_cubit.get(); }

Q_SIGNALS:
    void cubitChanged();

private:
    QVariant m_staff;
    std::unique_ptr<StaffWorkingHoursCubit> m_cubit;
};
