#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The kiosk keypad's decisions: the digits typed so far (at most 10), their display form
// and when the next key hands them over. The keypad may be disabled (no consent); its
// next key then shows grey but still hands over from 8 digits, and the screen decides.
class PhoneKeypadModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString digits READ digits NOTIFY digitsChanged)
    Q_PROPERTY(QString formatted READ formatted NOTIFY digitsChanged)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY nextEnabledChanged)
public:
    static constexpr int kMaxDigits = 10;
    static constexpr int kMinDigits = 8;

    explicit PhoneKeypadModel(QObject* parent = nullptr);

    const QString& digits() const { return m_digits; }
    // Unformatted for an Australian shop, else "(123) 456-7890" as far as the digits go.
    QString formatted() const;
    bool disabled() const { return m_disabled; }
    void setDisabled(bool disabled);
    bool nextEnabled() const;

    // One key: "0" to "9", "x" (remove the last digit) or "next".
    Q_INVOKABLE void press(const QString& key);
    // A key of the physical keyboard: digits, Backspace ("x") and Enter ("next") press
    // their keys; true when the key was one of them.
    Q_INVOKABLE bool pressPhysicalKey(int key, int modifiers);

    // The diameter of every key for a window of this logical width.
    Q_INVOKABLE static int keyDiameter(qreal windowWidth);

Q_SIGNALS:
    void digitsChanged();
    void disabledChanged();
    void nextEnabledChanged();
    // The next key with at least 8 digits.
    void handOver(const QString& digits);

private:
    void setDigits(const QString& digits);

    QString m_digits;
    bool m_disabled = false;
};
