#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The text and caret of one settings text field, owned by the page's state holder. The
// field writes both back; `changed` fires on each change of either, so a tap that only
// moves the caret counts as a change.
class SettingTextController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a state holder")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(
        int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
public:
    explicit SettingTextController(QObject* parent = nullptr) : QObject(parent) {}

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    int cursorPosition() const { return m_cursor; }
    void setCursorPosition(int position);

Q_SIGNALS:
    void textChanged();
    void cursorPositionChanged();
    // After any change of the text or the caret.
    void changed();

private:
    QString m_text;
    int m_cursor = 0;
};
