/*
 * Shows one popover at a time and turns its result into a signal. Both open calls set the open
 * flag, hand the view its properties and await the result in a coroutine. The onPop callback
 * clears the flag whether or not anything was picked, and a pick signal goes out only for a usable
 * result while this object still exists.
 */
#include "screens/create_appointment/widgets/picker_popover.h"

#include <QPointer>
#include <QQuickItem>

#include "screens/create_appointment/widgets/picker_values.h"
#include "utils/dialog_utils.h"

namespace {

const QUrl kTimeView(
    QStringLiteral("qrc:/qt/qml/Plumeo/screens/create_appointment/widgets/TimePopoverView.qml"));
const QUrl kCalendarView(QStringLiteral(
    "qrc:/qt/qml/Plumeo/screens/create_appointment/widgets/CalendarPopoverView.qml"));

// QML sees an invalid QVariant as undefined and a nullptr variant as null, so the view gets an
// explicit null.
QVariant orNull(const QVariant& value) {
    return value.isValid() ? value : QVariant::fromValue(nullptr);
}

}  // namespace

void PickerPopover::setOpen(bool open) {
    if (m_open != open) {
        m_open = open;
        Q_EMIT openChanged();
    }
}

void PickerPopover::openTime(QQuickItem* anchor, double step, const QVariant& selected,
                             const QVariant& date) {
    // The open flag doubles as a guard: a second call while a popover is shown is ignored.
    if (!anchor || m_open) {
        return;
    }
    // Set before the popover is requested: if onPop ran early, setting it afterwards would leave
    // the flag stuck on true.
    setOpen(true);
    QPointer<PickerPopover> self(this);
    PopoverOptions options;
    // The callback may run after this object is gone, so it holds a QPointer instead of a plain
    // this.
    options.onPop = [self] {
        if (self) {
            self->setOpen(false);
        }
    };
    const QVariantMap properties{{QStringLiteral("step"), step},
                                 {QStringLiteral("selected"), orNull(selected)},
                                 {QStringLiteral("date"), orNull(date)}};
    [](QPointer<PickerPopover> self, QCoro::Task<QVariant> shown) -> QCoro::Task<> {
        const QVariantMap picked = (co_await std::move(shown)).toMap();
        // A result that is no map converts to an empty one, so a missing key means no pick.
        // Testing the key rather than the value keeps hour 0 a valid pick.
        if (self && picked.contains(QStringLiteral("hour"))) {
            Q_EMIT self->timePicked(picked.value(QStringLiteral("hour")).toInt(),
                                    picked.value(QStringLiteral("minute")).toInt());
        }
    }(self, DialogUtils::showPopoverView(anchor, kTimeView, kTimeHeight, kTimeWidth,
                                         std::move(options), properties));
}

void PickerPopover::openCalendar(QQuickItem* anchor, const QVariant& date,
                                 const QVariant& firstDay) {
    if (!anchor || m_open) {
        return;
    }
    setOpen(true);
    QPointer<PickerPopover> self(this);
    PopoverOptions options;
    options.onPop = [self] {
        if (self) {
            self->setOpen(false);
        }
    };
    const std::optional<QDateTime> focus = picker_values::dateOf(date);
    const QVariantMap properties{{QStringLiteral("date"), focus ? *focus : picker_values::now()},
                                 {QStringLiteral("firstDay"), orNull(firstDay)},
                                 {QStringLiteral("isPopAfterSelect"), true}};
    [](QPointer<PickerPopover> self, QCoro::Task<QVariant> shown) -> QCoro::Task<> {
        const std::optional<QDateTime> picked = picker_values::dateOf(co_await std::move(shown));
        if (self && picked) {
            Q_EMIT self->datePicked(*picked);
        }
    }(self, DialogUtils::showPopoverView(anchor, kCalendarView, kDateHeight, kDateWidth,
                                         std::move(options), properties));
}
