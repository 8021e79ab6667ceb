#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QVariantMap>

#include "utils/dialog_request.h"

// The start/end time picker's state: the selected tab (0 "From", 1 "To"), the current
// start and end, and the wheel's time for the selected tab.
class TimePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedTab READ selectedTab WRITE selectTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QDateTime start READ start NOTIFY timesChanged)
    Q_PROPERTY(QDateTime end READ end NOTIFY timesChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY timesChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY timesChanged)
    // Where the wheel stands when it is built anew (at start and on each tab switch).
    Q_PROPERTY(int wheelHour READ wheelHour NOTIFY wheelReset)
    Q_PROPERTY(int wheelMinute READ wheelMinute NOTIFY wheelReset)
    Q_PROPERTY(bool wheelPm READ wheelPm NOTIFY wheelReset)
public:
    explicit TimePickerState(QObject* parent = nullptr);

    void init(const QDateTime& start, const QDateTime& end);

    int selectedTab() const { return m_selectedTab; }
    void selectTab(int tab);
    const QDateTime& start() const { return m_start; }
    const QDateTime& end() const { return m_end; }
    QString startText() const;
    QString endText() const;
    int wheelHour() const;
    int wheelMinute() const;
    bool wheelPm() const;

    // The wheel was turned to hour (1-12), minute and AM/PM: the time of the selected tab.
    Q_INVOKABLE void wheelTurned(int hour12, int minute, bool pm);
    // {"end", "start"}: what "Choose" hands back.
    QVariantMap result() const;
    // "Choose": closes the sheet's request with the result.
    Q_INVOKABLE void choose(DialogRequest* request) const;

Q_SIGNALS:
    void selectedTabChanged();
    void timesChanged();
    void wheelReset();

private:
    const QDateTime& wheelTime() const { return m_selectedTab == 0 ? m_start : m_end; }

    int m_selectedTab = 0;
    QDateTime m_start;
    QDateTime m_end;
};
