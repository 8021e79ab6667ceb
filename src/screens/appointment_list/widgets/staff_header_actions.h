#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>

// A staff column header's tap: nothing for the role "Staff" or an "Anyone" column; else,
// unless read-only, a popover with "Edit Schedule" and "Set on Not Working".
class StaffHeaderActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString staffId READ staffId WRITE setStaffId NOTIFY staffIdChanged)
    Q_PROPERTY(bool tappable READ tappable NOTIFY staffIdChanged)
public:
    explicit StaffHeaderActions(QObject* parent = nullptr);

    static bool isTappable(const QString& role, const QString& staffId);
    // The route arguments of "Edit Schedule".
    static QVariantMap editScheduleArgument(const QString& staffId);

    QString staffId() const { return m_staffId; }
    void setStaffId(const QString& id);
    bool tappable() const;

    // Opens the popover anchored to the cell.
    Q_INVOKABLE void tap(QQuickItem* anchor);
    // The popover's entries.
    Q_INVOKABLE void editSchedule();
    // A whole day off for the member over the selected day (the shop's day bounds).
    QCoro::Task<> setNotWorking(QDateTime day);

    // The day "Set on Not Working" takes (the selected calendar day); tests pin it.
    static void setDaySource(std::function<QDateTime()> source);

Q_SIGNALS:
    void staffIdChanged();

private:
    QString m_staffId;
};
