/*
 * Holds the two times being edited and translates between their 24-hour values and a 12-hour
 * wheel. The selected tab decides which time the wheel reads and writes. timesChanged refreshes
 * the texts, while wheelReset, sent only by init() and a real tab switch, tells the wheel to take
 * up a new position.
 */
#include "components/buttons/time_picker_state.h"

#include "utils/date_texts.h"
#include "utils/dialog_request.h"

namespace {
const QString kTimePattern = QStringLiteral("hh:mm a");
constexpr int kHalfDay = 12;
}  // namespace

TimePickerState::TimePickerState(QObject* parent) : QObject(parent) {}

void TimePickerState::init(const QDateTime& start, const QDateTime& end) {
    m_start = start;
    m_end = end;
    Q_EMIT timesChanged();
    Q_EMIT wheelReset();
}

void TimePickerState::selectTab(int tab) {
    if (tab == m_selectedTab || (tab != 0 && tab != 1)) {
        return;
    }
    // Set before the signals, because the wheel getters read the time through the selected tab.
    m_selectedTab = tab;
    Q_EMIT selectedTabChanged();
    Q_EMIT wheelReset();
}

QString TimePickerState::startText() const {
    return DateTexts::dateToString(m_start, kTimePattern);
}

QString TimePickerState::endText() const {
    return DateTexts::dateToString(m_end, kTimePattern);
}

int TimePickerState::wheelHour() const {
    const int hour = wheelTime().time().hour() % kHalfDay;
    // Hours 0 and 12 both leave remainder 0 and show as 12; 15 shows as 3.
    return hour == 0 ? kHalfDay : hour;
}

int TimePickerState::wheelMinute() const {
    return wheelTime().time().minute();
}

bool TimePickerState::wheelPm() const {
    return wheelTime().time().hour() >= kHalfDay;
}

void TimePickerState::wheelTurned(int hour12, int minute, bool pm) {
    QDateTime& time = m_selectedTab == 0 ? m_start : m_end;
    // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
    const int hour = (hour12 % kHalfDay) + (pm ? kHalfDay : 0);
    const QTime turned(hour, minute);
    if (!turned.isValid() || time.time() == turned) {
        return;
    }
    // Only the time of day changes; the date stays. wheelReset is not sent, so the wheel is not
    // repositioned while it is being turned.
    time.setTime(turned);
    Q_EMIT timesChanged();
}

QVariantMap TimePickerState::result() const {
    return {{QStringLiteral("end"), m_end}, {QStringLiteral("start"), m_start}};
}

void TimePickerState::choose(DialogRequest* request) const {
    if (request) {
        request->close(result());
    }
}
