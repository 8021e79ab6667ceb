#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include "core/base/base_cubit.h"
#include "core/events/event_bus.h"

// The calendar header's waiting time: shown for any role but "Staff" while the shop's
// setting is switched on; "No wait time" (or none) reads "0 min".
class WaitingTimeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool pressable READ pressable NOTIFY changed)
public:
    explicit WaitingTimeModel(QObject* parent = nullptr);

    bool shown() const;
    QString text() const;
    bool pressable() const;

    // Opens "Select waiting time"; the item reads the setting again when it closes.
    Q_INVOKABLE void open();
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();

private:
    EventBus::Subscription m_updates;
};

// "Select waiting time": the fixed choices and a custom number of minutes; a choice is
// saved with the setting switched on.
class SelectWaitingTimeController : public BaseCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the waiting-time route")
    Q_PROPERTY(QStringList choices READ choices CONSTANT)
    Q_PROPERTY(QString selected READ selected NOTIFY changed)
public:
    static inline const QString kUpdated = QStringLiteral("Updated wait time successfully");

    explicit SelectWaitingTimeController(QObject* parent = nullptr);

    static QStringList choices();
    // The custom entry as saved: its whole number (0 when none) followed by " mins".
    static QString customText(const QString& entry);
    QString selected() const;

    Q_INVOKABLE void choose(const QString& text);
    Q_INVOKABLE void saveCustom(const QString& entry);
    QCoro::Task<> save(QString text);

Q_SIGNALS:
    void changed();
    void closeRequested();
};
