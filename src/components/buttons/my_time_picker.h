#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <optional>

// The two times "Choose" hands back; nothing checks that the end lies after the start.
struct TimePickerResult {
    QDateTime end;
    QDateTime start;
};

// The start/end time picker in a bottom sheet.
class MyTimePicker {
public:
    MyTimePicker() = delete;

    // Opens the picker at the two times; completes with the chosen times, or with none
    // when the sheet is dismissed without choosing.
    static QCoro::Task<std::optional<TimePickerResult>> showPopup(const QDateTime& start,
                                                                  const QDateTime& end);
};
