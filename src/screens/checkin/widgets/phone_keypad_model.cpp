/*
 * Collects the typed digits and turns key presses into edits or a hand-over. Physical keys are
 * first mapped to keypad keys, then join the on-screen ones in press(), which changes the digits
 * through setDigits() so that the change signals go out.
 */
#include "screens/checkin/widgets/phone_keypad_model.h"

#include "components/keypad_keys.h"
#include "constants/data_constants.h"
#include "utils/formatters/australia_phone_formatter.h"
#include "utils/formatters/international_phone_formatter.h"

PhoneKeypadModel::PhoneKeypadModel(QObject* parent) : QObject(parent) {}

QString PhoneKeypadModel::formatted() const {
    return DataConstants::isAustraliaPhoneCode()
               ? AustraliaPhoneFormatter::australiaPhoneFormat(m_digits)
               : InternationalPhoneFormatter::internationalPhoneFormat(m_digits);
}

void PhoneKeypadModel::setDisabled(bool disabled) {
    if (m_disabled == disabled) {
        return;
    }
    // Read before the change, so that the signal goes out only on a real flip: with 5 digits
    // typed, disabling leaves nextEnabled false and emits nothing for it.
    const bool wasEnabled = nextEnabled();
    m_disabled = disabled;
    Q_EMIT disabledChanged();
    if (wasEnabled != nextEnabled()) {
        Q_EMIT nextEnabledChanged();
    }
}

bool PhoneKeypadModel::nextEnabled() const {
    return m_digits.size() >= kMinDigits && !m_disabled;
}

bool PhoneKeypadModel::pressPhysicalKey(int key, int modifiers) {
    const QString pad = keypadKeyFor(key, modifiers, QStringLiteral("x"), QStringLiteral("next"));
    if (pad.isEmpty()) {
        return false;
    }
    press(pad);
    return true;
}

void PhoneKeypadModel::press(const QString& key) {
    if (key == QStringLiteral("next")) {
        // The digits stay in place after the hand-over.
        if (m_digits.size() >= kMinDigits) {
            Q_EMIT handOver(m_digits);
        }
        return;
    }
    if (key == QStringLiteral("x")) {
        if (!m_digits.isEmpty()) {
            setDigits(m_digits.left(m_digits.size() - 1));
        }
        return;
    }
    // An eleventh digit or a longer string is dropped without a signal.
    if (key.size() == 1 && key.at(0) >= QLatin1Char('0') && key.at(0) <= QLatin1Char('9') &&
        m_digits.size() < kMaxDigits) {
        setDigits(m_digits + key);
    }
}

int PhoneKeypadModel::keyDiameter(qreal windowWidth) {
    // Widest first, so the first match wins: 1350 fails the first test and gets 80.
    if (windowWidth >= 1500) {
        return 95;
    }
    if (windowWidth >= 1300) {
        return 80;
    }
    if (windowWidth >= 1200) {
        return 75;
    }
    if (windowWidth >= 1100) {
        return 70;
    }
    if (windowWidth >= 900) {
        return 65;
    }
    return 60;
}

void PhoneKeypadModel::setDigits(const QString& digits) {
    const bool wasEnabled = nextEnabled();
    m_digits = digits;
    Q_EMIT digitsChanged();
    // Going from 7 to 8 digits flips it while not disabled; 8 to 9 does not.
    if (wasEnabled != nextEnabled()) {
        Q_EMIT nextEnabledChanged();
    }
}
