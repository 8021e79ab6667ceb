#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// An editable text shared by a view and its owner: the owner (a state holder, a keypad)
// sets and reads the text, read-only fields in QML show it. Changing the text to the
// same value reports nothing.
class TextEditingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged)
public:
    explicit TextEditingController(QObject* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    int selectionStart() const { return m_selectionStart; }
    int selectionEnd() const { return m_selectionEnd; }
    // Selects the whole text (a field tapped for replacement).
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void clear() { setText(QString()); }

Q_SIGNALS:
    void textChanged();
    void selectionChanged();

private:
    QString m_text;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
};
