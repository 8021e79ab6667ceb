#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>

#include "utils/formatters/edit_value.h"
#include "utils/formatters/input_formatter.h"

class QQuickItem;

// Runs a text field's input formatters on each edit of the user (the field's
// textEdited), in their order, and puts the result with its caret back into the field.
// Text that program code sets goes through formatProgramValue, with an empty previous
// value, so that set and typed values look alike. Setting the result is not an edit of
// the user, so the formatters never run on their own output.
class FormatterBinding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A TextField or TextInput.
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    // Applied in this order.
    Q_PROPERTY(QQmlListProperty<InputFormatter> formatters READ formatters NOTIFY formattersChanged)
public:
    explicit FormatterBinding(QObject* parent = nullptr);

    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);
    QQmlListProperty<InputFormatter> formatters();
    void setFormatterList(QList<InputFormatter*> formatters);

    // The text the formatters make of a value set by program code.
    Q_INVOKABLE QString formatProgramValue(const QString& text) const;

    // The formatters in order over one edit.
    EditValue apply(const EditValue& oldValue, const EditValue& newValue) const;

Q_SIGNALS:
    void targetChanged();
    void formattersChanged();
    // After each edit of the user, with the text the formatters left.
    void edited(const QString& text);

private Q_SLOTS:
    void onTextChanged();
    void onTextEdited();

private:
    EditSelection targetSelection() const;
    // The selection of the text before the edit: the range that typing replaced, else a
    // caret at its end.
    EditSelection replacedSelection(const QString& before) const;
    void putIntoTarget(const EditValue& value);

    QPointer<QQuickItem> m_target;
    QList<InputFormatter*> m_formatters;
    // The field's text as last seen and the one before it.
    QString m_currentText;
    QString m_previousText;
    bool m_applying = false;
};
