#pragma once

#include <QAccessibleObject>
#include <QQuickItem>

// The accessible view of a label (a Text in the accessibility tree): its role, name and
// description as its `Accessible` says, and a text interface over what it reads that
// answers every offset and boundary at once. Qt's default answer for a label loops for
// ever when asked for the word or sentence at the end of its text.
class LabelAccessible : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QQuickItem* label);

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
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;

    // What the label reads: its accessible name, else its text without markup.
    QString readText() const;

private:
    QQuickItem* label() const;
};

// Makes every label of the process that reads as text (a static text or heading role, or
// none given) use LabelAccessible. Installed once; later calls do nothing.
void installLabelAccessibility();
