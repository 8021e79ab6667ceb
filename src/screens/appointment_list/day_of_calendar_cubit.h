#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDate>

#include "base/cubit_mixin.h"

struct DayOfCalendarState {
    Q_GADGET
    Q_PROPERTY(QDate day MEMBER day)
public:
    QDate day;

    friend bool operator==(const DayOfCalendarState&, const DayOfCalendarState&) = default;
};

// The selected calendar day, application-wide; starts at today.
class DayOfCalendarCubit : public CubitMixin<DayOfCalendarState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(DayOfCalendarState state READ state NOTIFY stateChanged)
public:
    explicit DayOfCalendarCubit(QObject* parent = nullptr);

    // Back to today (sign-out).
    Q_INVOKABLE void reset();
};
