/*
 * Answers questions about a QQuickTextInput by reading the item's properties at the time of the
 * call, with nothing cached here. Reads of the text, its length and its pieces go through
 * shownText(), so the echo mode is applied in one place and their offsets refer to one string.
 * Changes go the other way, as property writes and invoked methods on the item. Methods that use
 * input() need a live item, which isValid() tells.
 */
#include "components/accessibility/masked_text_accessible.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>

#include "components/accessibility/accessible_tree.h"
#include "components/accessibility/text_boundaries.h"

namespace {

// TextInput.EchoMode, as QML sees it.
enum EchoMode { Normal = 0, NoEcho = 1, Password = 2, PasswordEchoOnEdit = 3 };

// Qt offers a factory the class names along an object's meta-object chain, so types derived from
// the input in QML match too. Null lets Qt look further; a returned interface belongs to Qt's
// accessibility cache.
QAccessibleInterface* maskedTextFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QQuickTextInput")) {
        return nullptr;
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? new MaskedTextAccessible(item) : nullptr;
}

}  // namespace

MaskedTextAccessible::MaskedTextAccessible(QQuickItem* input) : QAccessibleObject(input) {}

QQuickItem* MaskedTextAccessible::input() const {
    return static_cast<QQuickItem*>(object());
}

// The QML context lets `Accessible` resolve to the attached type, so "name" is read as
// `Accessible.name`. With no context or no such property the result is an invalid QVariant, which
// text() turns into an empty string.
QVariant MaskedTextAccessible::attached(const char* name) const {
    QQmlContext* context = qmlContext(object());
    if (!context) {
        return {};
    }
    const QQmlProperty property(object(), QStringLiteral("Accessible.") + QLatin1String(name),
                                context);
    return property.isValid() ? property.read() : QVariant();
}

bool MaskedTextAccessible::obscured() const {
    return input()->property("echoMode").toInt() != Normal;
}

QString MaskedTextAccessible::shownText() const {
    const QString text = input()->property("text").toString();
    switch (input()->property("echoMode").toInt()) {
        case Normal:
            return text;
        // An empty string hides the length too: characterCount() is 0 in this mode.
        case NoEcho:
            return {};
        // Password and PasswordEchoOnEdit both come here, the latter even during editing. The mask
        // has one character per UTF-16 unit of the text, so the item's cursor and selection
        // offsets fit it: "abc1" becomes "****".
        default: {
            const QString mask = input()->property("passwordCharacter").toString();
            return QString(text.size(), mask.isEmpty() ? QLatin1Char('*') : mask.at(0));
        }
    }
}

bool MaskedTextAccessible::isValid() const {
    return QAccessibleObject::isValid() && object() != nullptr;
}

QWindow* MaskedTextAccessible::window() const {
    return input()->window();
}

QAccessibleInterface* MaskedTextAccessible::parent() const {
    // The nearest ancestor that lists this input among its accessible children; items
    // that are not in the tree are skipped, as for every other item.
    return accessible_tree::treeParent(input(), this);
}

// The input is a leaf: the child lookups return null, in step with childCount() of 0 and
// indexOfChild() of -1.
QAccessibleInterface* MaskedTextAccessible::child(int) const {
    return nullptr;
}

QAccessibleInterface* MaskedTextAccessible::focusChild() const {
    return nullptr;
}

QAccessibleInterface* MaskedTextAccessible::childAt(int, int) const {
    return nullptr;
}

int MaskedTextAccessible::childCount() const {
    return 0;
}

int MaskedTextAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QRect MaskedTextAccessible::rect() const {
    return accessible_tree::screenRect(input());
}

QAccessible::Role MaskedTextAccessible::role() const {
    return QAccessible::EditableText;
}

QAccessible::State MaskedTextAccessible::state() const {
    const QQuickItem* item = input();
    QAccessible::State state;
    state.focusable = item->isEnabled();
    state.focused = item->hasActiveFocus();
    state.disabled = !item->isEnabled();
    state.invisible = !item->isVisible();
    const bool readOnly = item->property("readOnly").toBool();
    state.readOnly = readOnly;
    state.editable = !readOnly;
    state.selectableText = !obscured();
    state.passwordEdit = obscured();
    return state;
}

QString MaskedTextAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name: {
            // Qt Quick gives an obscured input no accessible name once assistive technology
            // is on; the kit's field says it again in `accessibleName`.
            const QString name = attached("name").toString();
            return name.isEmpty() ? input()->property("accessibleName").toString() : name;
        }
        case QAccessible::Description:
            return attached("description").toString();
        case QAccessible::Value:
            return shownText();
        default:
            return {};
    }
}

void MaskedTextAccessible::setText(QAccessible::Text kind, const QString& text) {
    // Only the value can be written, and only when the input is editable; other kinds are ignored.
    // An obscured input takes the new text as it is, but reading the value back gives the mask.
    if (kind == QAccessible::Value && !input()->property("readOnly").toBool()) {
        input()->setProperty("text", text);
    }
}

// The result travels as a void pointer, so it must first be cast to the exact base asked for: with
// several base classes each sits at its own address within the object.
void* MaskedTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::ActionInterface) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return QAccessibleObject::interface_cast(type);
}

void MaskedTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    // The input has at most one selection, at index 0. Any other index, or a collapsed selection
    // such as 4 to 4, leaves both offsets at 0.
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = input()->property("selectionStart").toInt();
        *endOffset = input()->property("selectionEnd").toInt();
    }
}

int MaskedTextAccessible::selectionCount() const {
    return input()->property("selectionStart").toInt() != input()->property("selectionEnd").toInt()
               ? 1
               : 0;
}

void MaskedTextAccessible::addSelection(int startOffset, int endOffset) {
    // With room for one selection only, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void MaskedTextAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        QMetaObject::invokeMethod(input(), "deselect");
    }
}

void MaskedTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // Invoked by name, as QQuickTextInput is not a public C++ class; the argument types must
        // match the item's select(int, int).
        QMetaObject::invokeMethod(input(), "select", Q_ARG(int, startOffset),
                                  Q_ARG(int, endOffset));
    }
}

int MaskedTextAccessible::cursorPosition() const {
    return input()->property("cursorPosition").toInt();
}

void MaskedTextAccessible::setCursorPosition(int position) {
    input()->setProperty("cursorPosition", position);
}

QString MaskedTextAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: 1 to 4 gives three characters.
    return shownText().mid(startOffset, endOffset - startOffset);
}

int MaskedTextAccessible::characterCount() const {
    return static_cast<int>(shownText().size());
}

QRect MaskedTextAccessible::characterRect(int) const {
    return {};
}

int MaskedTextAccessible::offsetAtPoint(const QPoint&) const {
    return -1;
}

void MaskedTextAccessible::scrollToSubstring(int, int) {}

QString MaskedTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One plain run over the whole text: a reader reads up to a run's end, so an empty run
    // at each offset would cut the last character.
    const int count = characterCount();
    // The offset just past the last character counts as inside, since the cursor can stand there.
    // For "abc", offsets 0 to 3 report the run 0 to 3, while 4 reports -1, -1.
    const bool inside = offset >= 0 && offset <= count;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? count : -1;
    return {};
}

QString MaskedTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    // Boundaries are sought in the shown text, so a typed "my cat" is cut as "******" and the
    // place of its space stays hidden.
    return text_boundaries::textAt(shownText(), offset, boundaryType, startOffset, endOffset);
}

QString MaskedTextAccessible::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
    return text_boundaries::textBefore(shownText(), offset, boundaryType, startOffset, endOffset);
}

QString MaskedTextAccessible::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    return text_boundaries::textAfter(shownText(), offset, boundaryType, startOffset, endOffset);
}

QStringList MaskedTextAccessible::actionNames() const {
    return {QAccessibleActionInterface::setFocusAction()};
}

void MaskedTextAccessible::doAction(const QString& actionName) {
    // Must accept the same name that actionNames() offers; other names do nothing.
    if (actionName == QAccessibleActionInterface::setFocusAction()) {
        input()->forceActiveFocus(Qt::OtherFocusReason);
    }
}

QStringList MaskedTextAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

void installMaskedTextAccessibility() {
    // A function-local static is initialised once, even with concurrent callers, so the factory is
    // not registered again.
    static const bool installed = [] {
        QAccessible::installFactory(maskedTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
