/*
 * Holds the month and day chosen on two wheels and turns them into a date through picker_rules.
 * Each wheel call stores its row, signals the change and then returns the value to report.
 */
#include "screens/create_appointment/widgets/birthday_picker_state.h"

#include "screens/create_appointment/widgets/picker_rules.h"
#include "screens/create_appointment/widgets/picker_values.h"

BirthdayPickerState::BirthdayPickerState(QObject* parent)
    : QObject(parent), m_year(picker_rules::birthdayYear(picker_values::now())) {}

QVariant BirthdayPickerState::date() const {
    const std::optional<QDate> date = picker_rules::birthdayDate(m_year, m_month, m_day);
    // The empty case is a nullptr variant, which QML sees as null; a default QVariant would arrive
    // as undefined.
    return date ? QVariant(date->startOfDay()) : QVariant::fromValue(nullptr);
}

void BirthdayPickerState::setDate(const QVariant& date) {
    const std::optional<QDateTime> given = picker_values::dateOf(date);
    m_month = given ? given->date().month() : 0;
    m_day = given ? given->date().day() : 0;
    Q_EMIT changed();
}

QStringList BirthdayPickerState::monthRows() const {
    return picker_rules::birthdayMonthRows();
}

QStringList BirthdayPickerState::dayRows() const {
    return picker_rules::birthdayDayRows();
}

QVariant BirthdayPickerState::report(int row) const {
    if (row <= 0) {
        return QVariant::fromValue(nullptr);
    }
    return date();
}

QVariant BirthdayPickerState::monthTurned(int row) {
    // Row numbers equal month numbers because row 0 is the prompt. Turning to row 2 while the day
    // is 30 gives no valid date, so null is returned.
    m_month = std::clamp(row, 0, 12);
    Q_EMIT changed();
    return report(row);
}

QVariant BirthdayPickerState::dayTurned(int row) {
    m_day = std::clamp(row, 0, 31);
    Q_EMIT changed();
    return report(row);
}
