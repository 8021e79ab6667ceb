#include "utils/formatters/formatter_binding.h"

#include <QQuickItem>
#include <algorithm>

FormatterBinding::FormatterBinding(QObject* parent) : QObject(parent) {}

void FormatterBinding::setTarget(QQuickItem* target) {
    if (m_target == target) {
        return;
    }
    if (m_target) {
        disconnect(m_target, nullptr, this, nullptr);
    }
    m_target = target;
    if (m_target) {
        m_currentText = m_target->property("text").toString();
        m_previousText = m_currentText;
        connect(m_target, SIGNAL(textChanged()), this, SLOT(onTextChanged()));
        connect(m_target, SIGNAL(textEdited()), this, SLOT(onTextEdited()));
    }
    Q_EMIT targetChanged();
}

QQmlListProperty<InputFormatter> FormatterBinding::formatters() {
    return {this, &m_formatters};
}

void FormatterBinding::setFormatterList(QList<InputFormatter*> formatters) {
    m_formatters = std::move(formatters);
    Q_EMIT formattersChanged();
}

EditValue FormatterBinding::apply(const EditValue& oldValue, const EditValue& newValue) const {
    EditValue value = newValue;
    for (const InputFormatter* formatter : m_formatters) {
        if (formatter) {
            value = formatter->formatEditUpdate(oldValue, value);
        }
    }
    return value;
}

QString FormatterBinding::formatProgramValue(const QString& text) const {
    return apply(EditValue{}, EditValue::programSet(text)).text;
}

void FormatterBinding::onTextChanged() {
    m_previousText = m_currentText;
    m_currentText = m_target->property("text").toString();
}

void FormatterBinding::onTextEdited() {
    if (m_applying || !m_target) {
        return;
    }
    if (!m_formatters.isEmpty()) {
        // The field may report the edit before or after the change of its text.
        const QString text = m_target->property("text").toString();
        const QString& before = text == m_currentText ? m_previousText : m_currentText;
        const EditValue oldValue{before, replacedSelection(before), {}};
        const EditValue newValue{text, targetSelection(), {}};
        const EditValue result = apply(oldValue, newValue);
        m_applying = true;
        putIntoTarget(result);
        m_applying = false;
    }
    Q_EMIT edited(m_target->property("text").toString());
}

EditSelection FormatterBinding::replacedSelection(const QString& before) const {
    // While the edit is announced the field still reports the range it replaced, and no
    // longer has selected text; otherwise the edit was made at a caret.
    const int start = m_target->property("selectionStart").toInt();
    const int end = m_target->property("selectionEnd").toInt();
    if (start < end && end <= before.size() &&
        m_target->property("selectedText").toString().isEmpty()) {
        return {start, end};
    }
    return EditSelection::collapsed(static_cast<int>(before.size()));
}

EditSelection FormatterBinding::targetSelection() const {
    const int cursor = m_target->property("cursorPosition").toInt();
    // Typing over a selection replaces it: the field then has no selected text, while its
    // selectionStart and selectionEnd may still report the replaced range until after the
    // edit is announced. The selected text is current, so it decides.
    if (m_target->property("selectedText").toString().isEmpty()) {
        return EditSelection::collapsed(cursor);
    }
    const int start = m_target->property("selectionStart").toInt();
    const int end = m_target->property("selectionEnd").toInt();
    return {cursor == start ? end : start, cursor};
}

void FormatterBinding::putIntoTarget(const EditValue& value) {
    if (m_target->property("text").toString() != value.text) {
        m_target->setProperty("text", value.text);
    }
    const int length = static_cast<int>(value.text.size());
    const auto clamp = [length](int offset) { return std::clamp(offset, 0, length); };
    if (!value.selection.isValid()) {
        m_target->setProperty("cursorPosition", length);
        return;
    }
    const int base = clamp(value.selection.baseOffset);
    const int extent = clamp(value.selection.extentOffset);
    m_target->setProperty("cursorPosition", base);
    if (base != extent) {
        QMetaObject::invokeMethod(m_target, "moveCursorSelection", Q_ARG(int, extent));
    }
}
