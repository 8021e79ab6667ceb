#pragma once

#include <QAccessibleObject>
#include <QQuickItem>

// The accessible view of a stack of pages (a StackLayout or a ShownPagesStack that takes
// part in the tree): only the page on show lists its controls and texts, so the pages kept
// alive behind it stay out of the tree, as they are out of sight.
class ShownPageAccessible : public QAccessibleObject {
public:
    explicit ShownPageAccessible(QQuickItem* stack);

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

private:
    QQuickItem* stack() const;
    QList<QQuickItem*> shownChildren() const;
};

// Makes every StackLayout and ShownPagesStack of the process that takes part in the
// accessibility tree use ShownPageAccessible. Installed once; later calls do nothing.
void installShownPageAccessibility();
