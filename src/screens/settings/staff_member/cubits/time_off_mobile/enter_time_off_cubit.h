#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <functional>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "screens/settings/staff_member/cubits/time_off_mobile/enter_time_off_argument.h"

// The phone form's state.
struct EnterTimeOffState {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    // The form differs from the stored record (always true for a new one).
    bool haveChange = false;
    // An existing record is shown read-only.
    bool viewOnly = true;
};

// Which of the two inline calendars is open.
enum class TimeOffType { start, end };

// The phone form "/enterTimeOff": a stored time off read-only until "Edit", its title
// (sent as the note) and days; or a new one, editable at once. Create goes through
// TimeOffRepo; Save and Delete go straight to the service and close the form on success.
class EnterTimeOffCubit : public CubitMixin<EnterTimeOffState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the route")
    Q_PROPERTY(bool hasRecord READ hasRecord CONSTANT)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QDateTime start READ startShown NOTIFY stateChanged)
    Q_PROPERTY(QDateTime end READ endShown NOTIFY stateChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY stateChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY stateChanged)
    Q_PROPERTY(bool haveChange READ haveChangeFlag NOTIFY stateChanged)
    Q_PROPERTY(bool viewOnly READ viewOnly NOTIFY stateChanged)
    // -1 none, 0 the start calendar, 1 the end calendar.
    Q_PROPERTY(int openPicker READ openPicker NOTIFY openPickerChanged)
public:
    explicit EnterTimeOffCubit(EnterTimeOffArgument argument, QObject* parent = nullptr);

    bool hasRecord() const { return m_record.has_value(); }
    QString title() const { return m_title; }
    // Sets the title field; every change runs titleListener.
    void setTitle(const QString& text);
    // The start shown (now when none); the end shown (the start day when the end's day
    // lies before it).
    QDateTime startShown() const;
    QDateTime endShown() const;
    QString startText() const;
    QString endText() const;
    bool haveChangeFlag() const { return state().haveChange; }
    bool viewOnly() const { return state().viewOnly; }
    int openPicker() const { return m_openPicker; }

    void init();
    void titleListener();
    Q_INVOKABLE void onChangeStartDate(const QDateTime& date);
    Q_INVOKABLE void onChangeEndDate(const QDateTime& date);
    void onChangeToEditing();
    Q_INVOKABLE void modifyTimeOff();
    QCoro::Task<> deleteTimeOff();

    // A header tap: opens that calendar (closing the other) or closes it.
    Q_INVOKABLE void tapPicker(int picker);
    Q_INVOKABLE void closePickers();
    // The "more" icon: the sheet with "Delete" and, in the cancel place, "Edit".
    Q_INVOKABLE void morePressed();
    // "Edit": the gate, then editable.
    Q_INVOKABLE void editPressed();
    // "Delete": the gate, then the confirmation; only "Ok" deletes.
    Q_INVOKABLE void deletePressed();

    // Whether the form differs from the record, with the given days in place of the
    // state's.
    bool haveChange(std::optional<QDateTime> startDate = std::nullopt,
                    std::optional<QDateTime> endDate = std::nullopt) const;
    // False when b is none; else true when a is none or on another calendar day.
    static bool timeNotEqual(const std::optional<QDateTime>& a, const std::optional<QDateTime>& b);

    static inline const QString kUpdateFailedText =
        QStringLiteral("Update time off failed,\nPlease try again!");

Q_SIGNALS:
    void titleChanged();
    void openPickerChanged();

private:
    void addTimeOff();
    QCoro::Task<> updateTimeOff();
    QCoro::Task<> confirmDelete();
    void closeForm();
    // The "more" sheet; it holds the form only by a guarded pointer, so a form that goes
    // while the sheet is open is never touched again.
    static QCoro::Task<> moreSheet(QPointer<EnterTimeOffCubit> self);
    void setOpenPicker(int picker);

    QString m_staffId;
    std::optional<TimeOffDTO> m_record;
    QString m_title;
    int m_openPicker = -1;
};
