#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

#include "core/base/cubit_mixin.h"

// What the keypad shows: the digits entered so far (at most four) and whether a check
// is running.
struct VerifyPasscodeState {
    Q_GADGET
    Q_PROPERTY(int length READ length)
    Q_PROPERTY(bool checking MEMBER checking)
public:
    QString entered;
    bool checking = false;

    int length() const { return static_cast<int>(entered.size()); }
    friend bool operator==(const VerifyPasscodeState&, const VerifyPasscodeState&) = default;
};

// The four-digit passcode keypad over any verifier. Digits append; the fourth starts the
// check; "x" clears the whole entry; "cancel" closes with false. A yes closes with true;
// a no shows "You do not have permission" and leaves the keypad open for another try.
// The entry is cleared after every check.
class VerifyPasscodeToActionController : public CubitMixin<VerifyPasscodeState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by VerifyPasscodeToActionController::show")
    Q_PROPERTY(VerifyPasscodeState state READ state NOTIFY stateChanged)
public:
    using Verifier = std::function<QCoro::Task<bool>(QString)>;

    static inline const QString kRefusedText = QStringLiteral("You do not have permission");

    explicit VerifyPasscodeToActionController(Verifier verifier, QObject* parent = nullptr);

    // Opens the keypad as a transparent route on the application's navigator and waits:
    // true (the verifier said yes), false ("cancel"), none (closed otherwise, or no
    // navigator).
    static QCoro::Task<std::optional<bool>> show(Verifier verifier);

    // One key of the pad: "0".."9", "x" or "cancel". Keys are ignored while a check runs.
    Q_INVOKABLE void press(const QString& key);
    // A key of the physical keyboard: digits and Backspace ("x") press their keys; true
    // when the key was one of them.
    Q_INVOKABLE bool pressPhysicalKey(int key, int modifiers);

Q_SIGNALS:
    // The keypad wants to close with this value.
    void finished(bool verified);

private:
    QCoro::Task<> validate(QString entered);

    Verifier m_verifier;
};
