#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

// Whether a control has the focus from the keyboard (Tab, Shift+Tab or a shortcut), as
// its focus ring shows only then: a focus given by a tap, or moved into a page as it
// opens, draws no ring. It also tells how far the ring may reach outside the control's
// edges (at most `reach`) without being cut by a clipping ancestor or the window's edge.
class KeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(qreal reach MEMBER m_reach NOTIFY reachChanged)
    Q_PROPERTY(bool visualFocus READ visualFocus NOTIFY visualFocusChanged)
    // Margins for a ring anchored on the target: -reach, or less where it would be cut
    // (positive where the target itself is cut, so the ring stays inside what shows).
    Q_PROPERTY(qreal leftMargin READ leftMargin NOTIFY marginsChanged)
    Q_PROPERTY(qreal topMargin READ topMargin NOTIFY marginsChanged)
    Q_PROPERTY(qreal rightMargin READ rightMargin NOTIFY marginsChanged)
    Q_PROPERTY(qreal bottomMargin READ bottomMargin NOTIFY marginsChanged)
public:
    explicit KeyboardFocus(QObject* parent = nullptr);
    ~KeyboardFocus() override;

    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);
    bool visualFocus() const { return m_visual; }
    qreal leftMargin() const { return m_margins[0]; }
    qreal topMargin() const { return m_margins[1]; }
    qreal rightMargin() const { return m_margins[2]; }
    qreal bottomMargin() const { return m_margins[3]; }

    static bool isKeyboardReason(Qt::FocusReason reason);
    // Whether a ring of the control shows (one of its KeyboardFocus watchers says so).
    static bool showsOn(const QQuickItem* control);

Q_SIGNALS:
    void targetChanged();
    void reachChanged();
    void visualFocusChanged();
    void marginsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setVisual(bool visual);
    void updateMargins();

    QPointer<QQuickItem> m_target;
    qreal m_reach = 3;
    bool m_visual = false;
    qreal m_margins[4] = {-3, -3, -3, -3};
};
