#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QVariant>

class QQuickItem;

// Opens the time list or the month calendar in a popover below a field and reports the
// pick. `open` is true while the popover is shown; the fields draw their outline by it.
class PickerPopover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
public:
    using QObject::QObject;

    static constexpr qreal kTimeHeight = 300;
    static constexpr qreal kTimeWidth = 175;
    static constexpr qreal kDateHeight = 450;
    static constexpr qreal kDateWidth = 400;

    bool isOpen() const { return m_open; }

    // The times of `step` hours bounded by the shop's booking hours of `date`'s weekday;
    // `selected` (hours with a fraction) is scrolled into view.
    Q_INVOKABLE void openTime(QQuickItem* anchor, double step, const QVariant& selected,
                              const QVariant& date);
    // The month calendar focused on `date` (none: now), from `firstDay` (none: today).
    Q_INVOKABLE void openCalendar(QQuickItem* anchor, const QVariant& date,
                                  const QVariant& firstDay);

Q_SIGNALS:
    void openChanged();
    void timePicked(int hour, int minute);
    void datePicked(const QDateTime& date);

private:
    void setOpen(bool open);

    bool m_open = false;
};
