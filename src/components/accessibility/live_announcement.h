#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QString>
#include <QTimer>

// Speaks a text to assistive technology each time it changes to a new, non-empty value,
// without moving the focus: a changed status, a payment's remaining balance, a toast. It is
// a notification named by the text that shows for a moment at each change, which screen
// readers present at once; it stays hidden otherwise, so that showing the page it is on
// says nothing. The text it holds when it is made is not spoken (what a page shows on
// opening is read with the page), nor one that changes while its page is out of sight.
class LiveAnnouncement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit LiveAnnouncement(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    // How long a notification stays shown, for the screen reader to read it.
    static constexpr int kShownMs = 1500;

Q_SIGNALS:
    void textChanged();

protected:
    void componentComplete() override;

private:
    void announce();

    QString m_text;
    QTimer m_hide;
};
