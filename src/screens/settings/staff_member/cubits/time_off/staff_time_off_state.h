#pragma once

#include <QList>

#include "models/time_off/time_off_dto.h"

// The tablet's time-off list. Every emitted state counts as new (no value equality).
struct StaffTimeOffState {
    // Number of the next page to ask for.
    int page = 1;
    // No further page is to be asked for.
    bool isFinished = false;
    QList<TimeOffDTO> timeOffs;
};
