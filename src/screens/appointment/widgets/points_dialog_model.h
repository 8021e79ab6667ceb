#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

class DialogRequest;

// "Reward" adds and "Redeem" takes away the typed amount of points; a success closes
// the points dialog with the new total, a refusal or failure tells why and keeps it.
class PointsDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString customerId MEMBER m_customerId NOTIFY changed)
    Q_PROPERTY(int points MEMBER m_points NOTIFY changed)
    // 0 "Reward", 1 "Redeem".
    Q_PROPERTY(int segment READ segment WRITE setSegment NOTIFY changed)
public:
    static inline const QString kNotEnough =
        QStringLiteral("Do not have enough points to redeeem!");
    static inline const QString kFailed = QStringLiteral("Something went wrong, please try again!");

    using QObject::QObject;

    int segment() const { return m_segment; }
    void setSegment(int segment);

    // Done on the keypad; the dialog closes through the request on success.
    Q_INVOKABLE void done(int amount, DialogRequest* request);
    QCoro::Task<> submit(int amount, DialogRequest* request);

Q_SIGNALS:
    void changed();

private:
    QString m_customerId;
    int m_points = 0;
    int m_segment = 0;
};
