#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "utils/formatters/input_formatter.h"
#include "utils/text_editing_controller.h"

// The decisions of the on-screen numeric keypad: what each key does to the text it edits.
// The keypad edits the host's controller, or one of its own when the host gives none; a
// formatter, when set, shapes every edit (amounts read as cents, four digits...).
class KeyboardPointModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextEditingController* controller READ controller WRITE setController NOTIFY
                   controllerChanged)
    Q_PROPERTY(InputFormatter* formatter READ formatter WRITE setFormatter NOTIFY formatterChanged)
    Q_PROPERTY(QString cancelValue READ cancelValue WRITE setCancelValue NOTIFY cancelValueChanged)
    // Whether a host handles "Cancel"; without one the surrounding route closes.
    Q_PROPERTY(
        bool handlesCancel READ handlesCancel WRITE setHandlesCancel NOTIFY handlesCancelChanged)
    Q_PROPERTY(bool hasText READ hasText NOTIFY hasTextChanged)
    // The whole text is selected (Ctrl+A): the next digit replaces it, "Delete" empties it.
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY allSelectedChanged)
public:
    explicit KeyboardPointModel(QObject* parent = nullptr);

    // Digits, "00" and ".": the whole text matches ^-?(([0-9]*)|(([0-9]*)\.([0-9]*)))$.
    Q_INVOKABLE static bool isNumericUsingRegularExpression(const QString& text);

    TextEditingController* controller() const;
    // A host's controller is used and never released; none gives the keypad its own.
    void setController(TextEditingController* controller);
    InputFormatter* formatter() const { return m_formatter; }
    void setFormatter(InputFormatter* formatter);
    const QString& cancelValue() const { return m_cancelValue; }
    void setCancelValue(const QString& value);
    bool handlesCancel() const { return m_handlesCancel; }
    void setHandlesCancel(bool handles);
    bool hasText() const;
    bool allSelected() const { return m_allSelected; }

    // One key press: a digit, "00", ".", "Delete", "Clear", "Cancel" or "Done".
    Q_INVOKABLE void press(const QString& key);
    // A key of the physical keyboard: digits, Backspace ("Delete") and Enter ("Done") press
    // their keys, Ctrl+A selects the whole text; true when the key was one of them.
    Q_INVOKABLE bool pressPhysicalKey(int key, int modifiers);

Q_SIGNALS:
    void controllerChanged();
    void formatterChanged();
    void cancelValueChanged();
    void handlesCancelChanged();
    void hasTextChanged();
    void allSelectedChanged();
    // After a digit, "00" or ".".
    void tapKey(const QString& key);
    // "Done" without a formatter: the text as a whole number.
    void done(int value);
    // "Done" with a formatter: the text.
    void doneText(const QString& text);
    // "Cancel" with a host that handles it.
    void cancel(const QString& value);
    // "Cancel" without one: the surrounding route should close.
    void closeRequested();

private:
    // The proposed text as an edit of `current` (the formatter, when set, shapes it).
    void apply(const QString& current, const QString& proposed);
    void setAllSelected(bool selected);

    QPointer<TextEditingController> m_hostController;
    TextEditingController* m_ownController;
    QPointer<InputFormatter> m_formatter;
    QString m_cancelValue;
    bool m_handlesCancel = false;
    bool m_allSelected = false;
};
