/*
 * Turns keypad presses and physical keys into edits of one text, which lives in the host's
 * controller or in the keypad's own. Physical keys are first translated to pad keys and then take
 * the same path as a tap. Digits and single deletions go through the formatter when there is one,
 * while clearing bypasses it. The select-all flag is shared state that the next pad key uses up.
 */
#include "screens/appointment_detail/widgets/keyboard_point_model.h"

#include <QRegularExpression>

#include "components/keypad_keys.h"

KeyboardPointModel::KeyboardPointModel(QObject* parent)
    : QObject(parent), m_ownController(new TextEditingController(this)) {
    connect(m_ownController, &TextEditingController::textChanged, this,
            &KeyboardPointModel::hasTextChanged);
}

// Also accepts an empty string, a lone "-" and a lone "."; "1.2.3" fails. The keypad tests the
// pressed key with it, not the text that results.
bool KeyboardPointModel::isNumericUsingRegularExpression(const QString& text) {
    static const QRegularExpression numeric(QStringLiteral("^-?(([0-9]*)|(([0-9]*)\\.([0-9]*)))$"));
    return numeric.match(text).hasMatch();
}

// The host's pointer turns null when its controller is destroyed, and the keypad then falls back
// to its own.
TextEditingController* KeyboardPointModel::controller() const {
    return m_hostController ? m_hostController.data() : m_ownController;
}

void KeyboardPointModel::setController(TextEditingController* controller) {
    if (controller == m_hostController) {
        return;
    }
    if (m_hostController) {
        disconnect(m_hostController, nullptr, this, nullptr);
    }
    m_hostController = controller;
    // The selection belonged to the previous controller's text.
    setAllSelected(false);
    if (controller) {
        connect(controller, &TextEditingController::textChanged, this,
                &KeyboardPointModel::hasTextChanged);
    } else {
        m_ownController->clear();  // a keypad of its own starts empty again
    }
    Q_EMIT controllerChanged();
    Q_EMIT hasTextChanged();
}

void KeyboardPointModel::setFormatter(InputFormatter* formatter) {
    if (formatter == m_formatter) {
        return;
    }
    m_formatter = formatter;
    Q_EMIT formatterChanged();
}

void KeyboardPointModel::setCancelValue(const QString& value) {
    if (value == m_cancelValue) {
        return;
    }
    m_cancelValue = value;
    Q_EMIT cancelValueChanged();
}

void KeyboardPointModel::setHandlesCancel(bool handles) {
    if (handles == m_handlesCancel) {
        return;
    }
    m_handlesCancel = handles;
    Q_EMIT handlesCancelChanged();
}

bool KeyboardPointModel::hasText() const {
    return !controller()->text().isEmpty();
}

// Both sides of the edit have the cursor at the end, since the keypad only appends or removes
// there.
void KeyboardPointModel::apply(const QString& current, const QString& proposed) {
    TextEditingController* target = controller();
    if (!m_formatter) {
        target->setText(proposed);
        return;
    }
    target->setText(
        m_formatter->formatEditUpdate(EditValue::atEnd(current), EditValue::atEnd(proposed)).text);
}

void KeyboardPointModel::setAllSelected(bool selected) {
    if (selected != m_allSelected) {
        m_allSelected = selected;
        Q_EMIT allSelectedChanged();
    }
}

bool KeyboardPointModel::pressPhysicalKey(int key, int modifiers) {
    // Shift and the number-pad flag are masked out, so they do not stop Ctrl+A from matching.
    const Qt::KeyboardModifiers held = Qt::KeyboardModifiers(modifiers) &
                                       (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_A && held == Qt::ControlModifier) {
        // On an empty text nothing gets selected, yet the key still counts as handled.
        setAllSelected(!controller()->text().isEmpty());
        return true;
    }
    const QString pad =
        keypadKeyFor(key, modifiers, QStringLiteral("Delete"), QStringLiteral("Done"));
    if (pad.isEmpty()) {
        return false;
    }
    press(pad);
    return true;
}

void KeyboardPointModel::press(const QString& key) {
    TextEditingController* target = controller();
    const QString text = target->text();
    // A selection lasts for one key: a digit or "Delete" replaces the whole text.
    const bool replacing = m_allSelected;
    setAllSelected(false);
    if (key == QStringLiteral("Delete")) {
        if (replacing) {
            target->clear();
        } else if (!text.isEmpty()) {
            // "125" proposes "12"; a formatter may turn that into something else.
            apply(text, text.left(text.size() - 1));
        }
    } else if (key == QStringLiteral("Clear")) {
        target->clear();
    } else if (key == QStringLiteral("Cancel")) {
        if (m_handlesCancel) {
            Q_EMIT cancel(m_cancelValue);
        } else {
            Q_EMIT closeRequested();
        }
    } else if (key == QStringLiteral("Done")) {
        // With a formatter the text goes out as it stands, even empty. Without one it must fit an
        // int: "12" emits 12, while "1.5" or "2147483648" emits nothing.
        if (m_formatter) {
            Q_EMIT doneText(text);
        } else if (!text.isEmpty()) {
            bool whole = false;
            const int value = text.toInt(&whole);
            if (whole) {
                Q_EMIT done(value);
            }
        }
    } else if (isNumericUsingRegularExpression(key)) {
        // The edit starts from an empty text, so with "125" selected, "7" proposes "7" and not
        // "1257".
        if (replacing) {
            apply(QString(), key);
        } else {
            apply(text, text + key);
        }
        Q_EMIT tapKey(key);
    }
}
