#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QVariantMap>

#include "components/accessibility/window_event_watcher.h"
#include "screens/appointment_list/widgets/day_grid_model.h"

// The day grid's place in the keyboard's Tab order. The grid makes cards only near its
// view, so Qt's own focus chain reaches only those: placed in the grid's content, this
// takes Tab and Shift+Tab on a card to the next or previous booking of the whole day (by
// time within a column, then the next column), scrolls it into view and focuses it once
// its card is made. Tab into the grid goes to the day's first booking (Shift+Tab to its
// last), and past its last one out to the control after the grid. The controls of
// `before` (the side panel, while it shows) come between the controls ahead of the grid
// and the grid itself. Other controls of the grid's content (the painter of the narrow
// cards) keep their place before the cards and their own keys.
class DayGridKeyboard : public WindowEventWatcher {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DayGridModel* grid MEMBER m_grid)
    Q_PROPERTY(QQuickItem* view MEMBER m_view)
    Q_PROPERTY(QQuickItem* before MEMBER m_before)
public:
    explicit DayGridKeyboard(QQuickItem* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool tab(bool forward);
    bool inContent(const QQuickItem* item) const;
    bool inGrid(const QQuickItem* item) const;
    bool inBefore(const QQuickItem* item) const;
    // The window's Tab stops in the order wanted, the grid's cards as one nullptr entry.
    QList<QQuickItem*> stops() const;
    // Scrolls the booking into view and focuses its card; false when there is none.
    bool focusBooking(const QVariantMap& booking, Qt::FocusReason reason);
    bool focusCard(const QString& key, Qt::FocusReason reason);

    QPointer<DayGridModel> m_grid;
    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_before;
    // The booking whose card is focused as soon as it is made (the focus waits here).
    QString m_pendingKey;
};
