#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>

#include "core/base/cubit_mixin.h"

// The selected calendar day. Three kinds: at start and after a reset (`Initial`), a day
// was picked (`SelectedDay`), the strip or pager moved without picking (`PageChange`).
// No value equality: every call emits, also with an unchanged date.
struct DayOfCalendarState {
    Q_GADGET
    Q_PROPERTY(QDateTime date MEMBER date)
    Q_PROPERTY(QDate day READ day)
    Q_PROPERTY(int kind READ kindValue)
public:
    enum class Kind { Initial, SelectedDay, PageChange };

    Kind kind = Kind::Initial;
    QDateTime date;

    QDate day() const { return date.date(); }
    int kindValue() const { return static_cast<int>(kind); }
    bool isSelectedDay() const { return kind == Kind::SelectedDay; }
    bool isPageChange() const { return kind == Kind::PageChange; }
    bool isInitial() const { return kind == Kind::Initial; }
};

// The selected calendar day, application-wide; starts at the current date and time.
class DayOfCalendarCubit : public CubitMixin<DayOfCalendarState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(DayOfCalendarState state READ state NOTIFY stateChanged)
public:
    explicit DayOfCalendarCubit(QObject* parent = nullptr);

    // The app-wide holder, through the navigator; throws std::logic_error before the
    // navigator is built.
    static DayOfCalendarCubit& ins();

    // A day was picked.
    Q_INVOKABLE void onChanged(const QDateTime& date);
    // The strip or the pager moved to another page.
    Q_INVOKABLE void onPageChange(const QDateTime& date);
    // Back to the current date and time (shop change, sign-out).
    Q_INVOKABLE void reset();
};
