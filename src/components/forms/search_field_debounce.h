#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>

// The search box's behaviour: each edit restarts the delay, after which the trimmed text
// is searched; clearing searches for "" at once and drops the pending search. hasText
// follows the edits only (it starts false even when the field already holds text).
class SearchFieldDebounce : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool hasText READ hasText NOTIFY hasTextChanged)
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged)
public:
    explicit SearchFieldDebounce(QObject* parent = nullptr);

    int delay() const { return m_delay; }
    void setDelay(int milliseconds);
    bool hasText() const { return m_hasText; }
    bool isPending() const { return m_timer.isActive(); }

    // The user changed the text.
    Q_INVOKABLE void edited(const QString& text);
    // The close icon was tapped (the field empties itself).
    Q_INVOKABLE void cleared();
    // The field goes away: nothing more is searched.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void search(const QString& text);
    void delayChanged();
    void hasTextChanged();
    void pendingChanged();

private:
    void setHasText(bool hasText);

    int m_delay = 0;
    bool m_hasText = false;
    QString m_text;
    QTimer m_timer;
};
