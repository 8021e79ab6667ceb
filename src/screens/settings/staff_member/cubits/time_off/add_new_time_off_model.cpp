/*
 * Holds the values of the time-off editor and hands them to StaffTimeOffCubit on save. The
 * constructor fills them with defaults or from a record, the setters and pickers change them and
 * emit changed, and save creates or updates depending on whether a record was given. The weekdays
 * are kept twice, as numbers in m_days and as comma-separated text in m_listWeeks, and toggleDay
 * keeps both in step. The cubit is held weakly, so save does nothing once it is gone.
 */
#include "screens/settings/staff_member/cubits/time_off/add_new_time_off_model.h"

#include <QStringList>

#include "screens/settings/staff_member/cubits/time_off/staff_time_off_cubit.h"
#include "utils/date_time_utils.h"

namespace {

QDateTime midnight(const QDateTime& value) {
    return QDateTime(value.date(), QTime(0, 0));
}

// Pieces that are not whole numbers are skipped, so "1, x,3" gives 1 and 3. Missing text gives an
// empty list.
QList<int> parseDays(const std::optional<QString>& text) {
    QList<int> days;
    if (!text) {
        return days;
    }
    for (const QString& piece : text->split(QLatin1Char(','))) {
        bool ok = false;
        const int day = piece.trimmed().toInt(&ok);
        if (ok) {
            days.append(day);
        }
    }
    return days;
}

}  // namespace

AddNewTimeOffModel::AddNewTimeOffModel(std::optional<TimeOffDTO> record, StaffTimeOffCubit* cubit,
                                       QObject* parent)
    : QObject(parent), m_record(std::move(record)), m_cubit(cubit) {
    // Today on the shop's calendar, whatever the machine's date.
    const QDateTime today = midnight(DateTimeUtils::asWallClock(DateTimeUtils::shopNow()));
    m_start = today;
    m_end = today.addDays(1);
    if (m_record) {
        // A date missing from the record falls back to the default for a new entry: today for the
        // start, tomorrow for the end.
        m_start = m_record->fromDate ? midnight(*m_record->fromDate) : today;
        m_end = m_record->toDate ? midnight(*m_record->toDate) : today.addDays(1);
        m_switchRecurring = m_record->type.has_value();
        m_repeatType = repeatTypeFromText(m_record->type);
        m_interval = m_record->interval.value_or(1);
        // The stored text is kept as it came and is sent back unchanged unless a day is toggled.
        m_listWeeks = m_record->onDay;
        m_days = parseDays(m_listWeeks);
        m_description = m_record->note.value_or(QString());
        m_optionalOpen = m_record->type.has_value();
    }
}

void AddNewTimeOffModel::setSwitchRecurring(bool on) {
    if (on != m_switchRecurring) {
        m_switchRecurring = on;
        Q_EMIT changed();
    }
}

void AddNewTimeOffModel::setRepeatType(int index) {
    // The upper bound relies on monthly being the last enumerator; a type added after it would be
    // refused here.
    if (index < 0 || index > static_cast<int>(RepeatType::monthly)) {
        return;
    }
    // A type alone does not move the end.
    m_repeatType = static_cast<RepeatType>(index);
    Q_EMIT changed();
}

void AddNewTimeOffModel::setInterval(int interval) {
    m_interval = interval;
    // With a start on 1 March, a weekly type and interval 2, the end becomes 15 March (2 x 7
    // days). The cast widens before multiplying, so a large interval cannot overflow int.
    m_end = m_start.addDays(static_cast<qint64>(interval) * repeatStepDays(m_repeatType));
    Q_EMIT changed();
}

QString AddNewTimeOffModel::intervalText() const {
    return QStringLiteral("%1 %2").arg(m_interval).arg(unit());
}

QVariantList AddNewTimeOffModel::selectedDays() const {
    QVariantList out;
    for (int d : m_days) {
        out.append(d);
    }
    return out;
}

void AddNewTimeOffModel::setDescription(const QString& text) {
    if (text != m_description) {
        m_description = text;
        Q_EMIT changed();
    }
}

void AddNewTimeOffModel::setOptionalOpen(bool open) {
    if (open != m_optionalOpen) {
        m_optionalOpen = open;
        Q_EMIT changed();
    }
}

void AddNewTimeOffModel::pickStart(const QDateTime& day) {
    m_start = midnight(day);
    if (m_start.date() >= m_end.date()) {
        m_end = m_start;
    }
    Q_EMIT changed();
}

void AddNewTimeOffModel::pickEnd(const QDateTime& day) {
    m_end = midnight(day);
    Q_EMIT changed();
}

void AddNewTimeOffModel::toggleDay(int day) {
    if (m_days.contains(day)) {
        // Stored text may name a day twice, so all its copies go.
        m_days.removeAll(day);
    } else {
        m_days.append(day);
    }
    QStringList pieces;
    for (int d : m_days) {
        pieces.append(QString::number(d));
    }
    // The text follows the order of selection: with 1 and 3 selected, adding 2 gives "1,3,2". An
    // empty selection becomes an unset value rather than empty text.
    m_listWeeks = pieces.isEmpty() ? std::nullopt : std::optional<QString>(pieces.join(','));
    Q_EMIT changed();
}

void AddNewTimeOffModel::save() {
    if (!m_cubit) {
        return;
    }
    QPointer<AddNewTimeOffModel> self(this);
    // The callback runs after the request, when the editor and this model may already be gone,
    // hence the weak pointer.
    std::function<void()> close = [self] {
        if (self) {
            Q_EMIT self->closeRequested();
        }
    };
    if (!m_record) {
        m_cubit->addTimeOff(m_start, m_end, std::move(close));
        return;
    }
    // With recurring switched off these four stay unset, whatever the editor's fields still hold.
    std::optional<int> interval;
    std::optional<QString> type;
    std::optional<QString> note;
    std::optional<QString> onDay;
    if (m_switchRecurring) {
        interval = m_interval;
        type = repeatTypeName(m_repeatType);
        note = m_description;
        onDay = m_listWeeks;
    }
    QCoro::Task<> update =
        m_cubit->updateTimeOff(std::move(close), m_start, m_record->id.value_or(QString()),
                               interval, note, onDay, m_end, type);
    Q_UNUSED(update);
}
