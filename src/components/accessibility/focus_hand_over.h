#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>

// Hands the keyboard focus to a page, panel, sheet or dialog when it opens and back when
// it closes, as a screen reader's user needs it: placed in the item that opens, it moves
// the focus to the item's first control once the item shows (unless the focus is already
// inside), remembers what had the focus before, and gives it back there when the item is
// hidden or goes. When that control is gone or hidden, the focus goes to the first control
// of the newest item that still shows. The focus is only ever taken back when it was
// lost (on nothing, or on an item out of sight or no control).
class FocusHandOver : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // Set on a page of the page stack: as it opens, an item without an `Accessible` of its
    // own becomes a region named by the title of its app bar, which a screen reader says
    // as the focus comes in.
    Q_PROPERTY(bool namesPage MEMBER m_namesPage)
public:
    explicit FocusHandOver(QQuickItem* parent = nullptr);
    ~FocusHandOver() override;

    bool active() const { return m_active; }
    void setActive(bool active);

    // Whether the window's focus is lost: on no item, or on one out of sight or that is no
    // control of the Tab chain.
    static bool focusLost(const QQuickWindow* window);

Q_SIGNALS:
    void activeChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    bool opened() const;
    void follow();
    void enter();
    void leave();
    void focusInside();
    static void giveBack(QQuickWindow* window, QQuickItem* target, FocusHandOver* from);
    // Shown on the screen: visible, not transparent, within the window.
    static bool shown(const QQuickItem* item);
    // Gives the item the focus and makes sure assistive technology hears of it.
    static void focusAndTell(QQuickItem* item);
    static FocusHandOver* newestOpenUnder(QQuickItem* root);

    void namePage();

    bool m_active = true;
    bool m_namesPage = false;
    bool m_entered = false;
    QPointer<QQuickItem> m_returnTo;
    QPointer<QQuickWindow> m_window;
    std::chrono::steady_clock::time_point m_enteredAt;
};
