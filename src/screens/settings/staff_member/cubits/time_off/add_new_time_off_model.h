#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <optional>

#include "models/time_off/time_off_dto.h"
#include "screens/settings/staff_member/cubits/time_off/repeat_type.h"

class StaffTimeOffCubit;

// The tablet editor's values for a new time off (no record) or an existing one. Days are
// device-local dates at midnight; nothing is saved before save().
class AddNewTimeOffModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the time-off tab")
    Q_PROPERTY(bool isEditing READ isEditing CONSTANT)
    Q_PROPERTY(QDateTime start READ start NOTIFY changed)
    Q_PROPERTY(QDateTime end READ end NOTIFY changed)
    Q_PROPERTY(bool switchRecurring READ switchRecurring WRITE setSwitchRecurring NOTIFY changed)
    Q_PROPERTY(int repeatType READ repeatTypeIndex WRITE setRepeatType NOTIFY changed)
    Q_PROPERTY(QString repeatName READ repeatName NOTIFY changed)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY changed)
    Q_PROPERTY(QString intervalText READ intervalText NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    Q_PROPERTY(QVariantList selectedDays READ selectedDays NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    Q_PROPERTY(bool optionalOpen READ optionalOpen WRITE setOptionalOpen NOTIFY changed)
public:
    AddNewTimeOffModel(std::optional<TimeOffDTO> record, StaffTimeOffCubit* cubit,
                       QObject* parent = nullptr);

    bool isEditing() const { return m_record.has_value(); }
    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    bool switchRecurring() const { return m_switchRecurring; }
    void setSwitchRecurring(bool on);
    RepeatType repeatType() const { return m_repeatType; }
    int repeatTypeIndex() const { return static_cast<int>(m_repeatType); }
    void setRepeatType(int index);
    QString repeatName() const { return repeatTypeName(m_repeatType); }
    int interval() const { return m_interval; }
    // An interval change moves the end to the start plus interval x 1, 7 or 30 days.
    void setInterval(int interval);
    // "2 Week": the interval with the unit in the singular.
    QString intervalText() const;
    QString unit() const { return repeatUnit(m_repeatType); }
    std::optional<QString> listWeeks() const { return m_listWeeks; }
    QVariantList selectedDays() const;
    QString description() const { return m_description; }
    void setDescription(const QString& text);
    bool optionalOpen() const { return m_optionalOpen; }
    void setOptionalOpen(bool open);

    // A picked start day; an end on or before it moves to the same day.
    Q_INVOKABLE void pickStart(const QDateTime& day);
    Q_INVOKABLE void pickEnd(const QDateTime& day);
    // Removes the weekday (1 Monday .. 7 Sunday) when selected, else appends it.
    Q_INVOKABLE void toggleDay(int day);
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();
    // The editor is to close (after a successful save).
    void closeRequested();

private:
    std::optional<TimeOffDTO> m_record;
    QPointer<StaffTimeOffCubit> m_cubit;
    QDateTime m_start;
    QDateTime m_end;
    bool m_switchRecurring = false;
    RepeatType m_repeatType = RepeatType::daily;
    int m_interval = 1;
    std::optional<QString> m_listWeeks;
    QList<int> m_days;
    QString m_description;
    bool m_optionalOpen = false;
};
