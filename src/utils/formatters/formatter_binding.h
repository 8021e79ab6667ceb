#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include "utils/formatters/edit_value.h"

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
    // InputFormatter objects, applied in this order.
    Q_PROPERTY(QVariantList formatters READ formatters WRITE setFormatters NOTIFY formattersChanged)
public:
    explicit FormatterBinding(QObject* parent = nullptr);

    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);
    QVariantList formatters() const { return m_formatters; }
    void setFormatters(const QVariantList& formatters);

    // The text the formatters make of a value set by program code.
    Q_INVOKABLE QString formatProgramValue(const QString& text) const;

    // The formatters in order over one edit.
    EditValue apply(const EditValue& oldValue, const EditValue& newValue) const;

Q_SIGNALS:
    void targetChanged();
    void formattersChanged();

private Q_SLOTS:
    void onTextChanged();
    void onTextEdited();

private:
    EditSelection targetSelection() const;
    void putIntoTarget(const EditValue& value);

    QPointer<QQuickItem> m_target;
    QVariantList m_formatters;
    // The field's text now and before its latest change: a user edit is reported after
    // the change of the text, so the previous text is the one before it.
    QString m_currentText;
    QString m_previousText;
    bool m_applying = false;
};
