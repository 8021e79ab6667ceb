#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

// What the customer card shows of its inputs: the phone and e-mail texts, masked for a
// session that may not see them until the shop passcode is given (role "Staff",
// read-only, or the shop's hide-phone setting), the last visit and the points text.
class CustomerInfoModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY changed)
    Q_PROPERTY(QString phoneCode READ phoneCode WRITE setPhoneCode NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QVariant lastVisit READ lastVisit WRITE setLastVisit NOTIFY changed)
    Q_PROPERTY(int points READ points WRITE setPoints NOTIFY changed)
    Q_PROPERTY(bool isShowInfo READ isShowInfo NOTIFY changed)
    Q_PROPERTY(QString phoneText READ phoneText NOTIFY changed)
    Q_PROPERTY(QString emailText READ emailText NOTIFY changed)
    Q_PROPERTY(QString lastVisitText READ lastVisitText NOTIFY changed)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
public:
    using Verifier = std::function<QCoro::Task<bool>(QString)>;
    // How the eye button asks for the passcode: opens the keypad with the verifier and
    // completes with whether it said yes. Tests replace it.
    using PasscodeAsker = std::function<QCoro::Task<bool>(Verifier)>;

    static inline const QString kHiddenEmail = QStringLiteral("*****************");

    explicit CustomerInfoModel(QObject* parent = nullptr);

    QString phone() const { return m_phone; }
    void setPhone(const QString& v);
    QString phoneCode() const { return m_phoneCode; }
    void setPhoneCode(const QString& v);
    QString email() const { return m_email; }
    void setEmail(const QString& v);
    QVariant lastVisit() const { return m_lastVisit; }
    void setLastVisit(const QVariant& v);
    int points() const { return m_points; }
    void setPoints(int v);

    bool isShowInfo() const { return m_showInfo; }
    QString phoneText() const;
    QString emailText() const;
    QString lastVisitText() const;
    QString pointsText() const;

    // Whether the session sees the details without the passcode.
    static bool mayShowInfo();

    // The eye button: the passcode keypad checked by the shop passcode service; a yes
    // shows the details in full for the card's life.
    Q_INVOKABLE void reveal();
    // The copy button: the phone's national digits to the clipboard.
    Q_INVOKABLE void copyPhone() const;
    // "Appointments History": the customer's history sheet.
    Q_INVOKABLE void openHistory(const QString& customerId) const;
    // The points link: the points dialog; the new total arrives as pointsUpdated(total).
    Q_INVOKABLE void openPoints(const QString& customerId);

    static void setPasscodeAsker(PasscodeAsker asker);
    // The passcode check itself: the service's "success", false on any failure.
    static QCoro::Task<bool> checkPasscode(QString passcode);

Q_SIGNALS:
    void changed();
    void pointsUpdated(int total);

private:
    QString m_phone;
    QString m_phoneCode;
    QString m_email;
    QVariant m_lastVisit;
    int m_points = 0;
    bool m_showInfo;
};
