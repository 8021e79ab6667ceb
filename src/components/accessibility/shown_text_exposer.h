#pragma once

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QQuickItem>
#include <QStringList>
#include <QTimer>

// Puts the texts a user reads into the accessibility tree. Qt Quick leaves a Text item out
// of the tree unless its QML gives it an `Accessible`; while assistive technology is
// active, this gives every shown, non-empty Text of the windows a static-text role named
// by its text, so that titles, descriptions and the values of a detail are read as they
// are seen (read-only TextEdits too). Texts that something already speaks for are left
// alone: those inside a control or inside an item that reads as one line (a static-text
// role with a name), and those a nearby control carries in its name or description. A text whose
// QML says how it is read (its own `Accessible`, or ignored) is never changed.
class ShownTextExposer : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit ShownTextExposer(QObject* parent = nullptr);
    ~ShownTextExposer() override;

    void accessibilityActiveChanged(bool active) override;

    // Exposes the shown texts under `root` now (what the timer does for every window).
    static void exposeUnder(QQuickItem* root);

private:
    void scanWindows();

    QTimer m_timer;
};

// Makes the application expose its shown texts while assistive technology is active.
// Installed once, owned by the application; later calls do nothing.
void installShownTextAccessibility();
