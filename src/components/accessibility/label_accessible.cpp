/*
 * A factory hooks into Qt's accessibility and makes a LabelAccessible for each Quick text item
 * that has an attached Accessible and a text-like role. The object keeps no copy of the label's
 * state: role, name, geometry and children are read from the item at each call. The text interface
 * works on the string from readText(), so its offsets, counts and boundaries refer to the same
 * text as the spoken name.
 */
#include "components/accessibility/label_accessible.h"

#include <QQuickWindow>
#include <QTextDocumentFragment>

#include "components/accessibility/accessible_tree.h"
#include "components/accessibility/text_boundaries.h"

namespace {

// An item with no role given counts as text, and role() later reports it as static text. A text
// with another role, such as a button, is left to the other factories.
bool readsAsText(QAccessible::Role role) {
    return role == QAccessible::NoRole || role == QAccessible::StaticText ||
           role == QAccessible::Heading || role == QAccessible::Paragraph;
}

QAccessibleInterface* labelFactory(const QString&, QObject* object) {
    // Asked for each class of the object's hierarchy, the QML type's own first.
    auto* item = qobject_cast<QQuickItem*>(object);
    // The class is matched by name through the whole inheritance chain, so types derived from
    // QQuickText are taken too. A null result lets Qt go on to its other factories.
    if (item == nullptr || !item->inherits("QQuickText") ||
        accessible_tree::attachedOf(item) == nullptr ||
        !readsAsText(accessible_tree::roleOf(item))) {
        return nullptr;
    }
    return new LabelAccessible(item);
}

}  // namespace

LabelAccessible::LabelAccessible(QQuickItem* label) : QAccessibleObject(label) {}

QQuickItem* LabelAccessible::label() const {
    // The cast holds because the constructor takes only a QQuickItem. QAccessibleObject gives null
    // once the item is destroyed, so the methods that use the label need isValid() to be true.
    return static_cast<QQuickItem*>(object());
}

QString LabelAccessible::readText() const {
    const QObject* attached = accessible_tree::attachedOf(label());
    const QString name = attached ? attached->property("name").toString() : QString();
    // A name set on the label wins over its text, and offsets then count into that name, not into
    // what is drawn.
    if (!name.isEmpty()) {
        return name;
    }
    const QString raw = label()->property("text").toString();
    // Text.PlainText is 0; styled and rich texts carry markup a reader must not spell out.
    if (label()->property("textFormat").toInt() == 0 || !raw.contains(QLatin1Char('<'))) {
        return raw;
    }
    // Offsets count into this converted string, so markup never shifts them.
    return QTextDocumentFragment::fromHtml(raw).toPlainText();
}

bool LabelAccessible::isValid() const {
    return QAccessibleObject::isValid() && object() != nullptr;
}

QWindow* LabelAccessible::window() const {
    return label()->window();
}

QAccessibleInterface* LabelAccessible::parent() const {
    return accessible_tree::treeParent(label(), this);
}

QAccessibleInterface* LabelAccessible::child(int index) const {
    // A label may hold a control of its own (a link drawn over its text).
    const QList<QQuickItem*> children = accessible_tree::treeChildren(label(), true);
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children.at(index))
               : nullptr;
}

QAccessibleInterface* LabelAccessible::childAt(int x, int y) const {
    const QList<QQuickItem*> children = accessible_tree::treeChildren(label(), true);
    // Children are tried from last to first, so where two overlap the later one is found.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (accessible_tree::screenRect(*it).contains(x, y)) {
            return QAccessible::queryAccessibleInterface(*it);
        }
    }
    return nullptr;
}

// The count, the index lookup and both child getters use the same list with the same flag, which
// keeps their indexes in step.
int LabelAccessible::childCount() const {
    return static_cast<int>(accessible_tree::treeChildren(label(), true).size());
}

int LabelAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    const QList<QQuickItem*> children = accessible_tree::treeChildren(label(), true);
    // An interface that does not belong to one of the listed items gives -1.
    return static_cast<int>(children.indexOf(qobject_cast<QQuickItem*>(child->object())));
}

QRect LabelAccessible::rect() const {
    return accessible_tree::screenRect(label());
}

QAccessible::Role LabelAccessible::role() const {
    const QAccessible::Role role = accessible_tree::roleOf(label());
    return role == QAccessible::NoRole ? QAccessible::StaticText : role;
}

QAccessible::State LabelAccessible::state() const {
    QAccessible::State state;
    state.invisible = !label()->isVisible();
    state.readOnly = true;
    return state;
}

QString LabelAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return readText();
        case QAccessible::Description: {
            const QObject* attached = accessible_tree::attachedOf(label());
            return attached ? attached->property("description").toString() : QString();
        }
        default:
            return {};
    }
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The text interface is a second base class, so the cast must come before the conversion
        // to void*: it moves the pointer to that base, which the caller will read it as.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleObject::interface_cast(type);
}

// A label has neither selection nor caret: the getters report an empty selection and a caret at 0,
// and the setters do nothing.
void LabelAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int LabelAccessible::selectionCount() const {
    return 0;
}

void LabelAccessible::addSelection(int, int) {}

void LabelAccessible::removeSelection(int) {}

void LabelAccessible::setSelection(int, int, int) {}

int LabelAccessible::cursorPosition() const {
    return 0;
}

void LabelAccessible::setCursorPosition(int) {}

QString LabelAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: for "Balance", offsets 2 and 5 give "lan".
    return readText().mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const {
    return static_cast<int>(readText().size());
}

// Places of single characters are not worked out, so this gives an empty rectangle and
// offsetAtPoint() gives -1 for no character.
QRect LabelAccessible::characterRect(int) const {
    return {};
}

int LabelAccessible::offsetAtPoint(const QPoint&) const {
    return -1;
}

void LabelAccessible::scrollToSubstring(int, int) {}

QString LabelAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One plain run over the whole text, as for the fields.
    const int count = characterCount();
    // The offset just past the last character still counts as inside: with 7 characters, offset 7
    // gives the run 0 to 7, while 8 gives -1 for both ends.
    const bool inside = offset >= 0 && offset <= count;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? count : -1;
    return {};
}

// This method and the two below replace Qt's own boundary search and hand over the full read text,
// so the offsets they return fit text() and characterCount().
QString LabelAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
    return text_boundaries::textAt(readText(), offset, boundaryType, startOffset, endOffset);
}

QString LabelAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    return text_boundaries::textBefore(readText(), offset, boundaryType, startOffset, endOffset);
}

QString LabelAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return text_boundaries::textAfter(readText(), offset, boundaryType, startOffset, endOffset);
}

void installLabelAccessibility() {
    // The initializer of a local static runs once, even with calls from several threads. Qt caches
    // the interfaces it makes, so a label already asked about keeps the one it has, and this
    // should run before then.
    static const bool installed = [] {
        QAccessible::installFactory(labelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
