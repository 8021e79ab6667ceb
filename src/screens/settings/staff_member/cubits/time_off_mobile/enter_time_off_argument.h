#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

#include "models/time_off/time_off_dto.h"

// What "/enterTimeOff" shows: a stored time off (none for a new one) of a staff member,
// by the member's service id.
struct EnterTimeOffArgument {
    std::optional<TimeOffDTO> timeOff;
    QString staffId;
};

Q_DECLARE_METATYPE(EnterTimeOffArgument)
