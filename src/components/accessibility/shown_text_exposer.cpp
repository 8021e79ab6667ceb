#include "components/accessibility/shown_text_exposer.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QTextDocumentFragment>

#include "components/accessibility/accessible_tree.h"

namespace {

// How often the windows are looked at for new texts while assistive technology is on.
constexpr int kScanIntervalMs = 300;
// How far up a control that speaks for a text may sit (a card's texts and its tap area
// share a parent or a grandparent).
constexpr int kSpeakerLevels = 3;

bool isControlRole(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PageTab:
        case QAccessible::Link:
        case QAccessible::ComboBox:
        case QAccessible::MenuItem:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
            return true;
        default:
            return false;
    }
}

// A Text, or a read-only TextEdit (a value shown selectable, as a phone number).
bool isText(const QQuickItem* item) {
    return item->inherits("QQuickText") ||
           (item->inherits("QQuickTextEdit") && item->property("readOnly").toBool());
}

// An item that reads as one line for the texts inside it (a row of label and value that
// names itself with the whole line).
bool isTextGroup(const QQuickItem* item, const QObject* attached) {
    return !isText(item) && accessible_tree::roleOf(item) == QAccessible::StaticText &&
           !attached->property("name").toString().isEmpty();
}

QString plainTextOf(const QQuickItem* text) {
    const QString raw = text->property("text").toString();
    // Text.PlainText is 0; styled and rich texts carry markup a reader must not spell out.
    if (text->property("textFormat").toInt() == 0 || !raw.contains(QLatin1Char('<'))) {
        return raw.simplified();
    }
    return QTextDocumentFragment::fromHtml(raw).toPlainText().simplified();
}

// What one scan sees: the shown texts without an `Accessible`, and what the shown controls
// say, keyed by their near ancestors.
struct Scan {
    QList<QQuickItem*> texts;
    QHash<const QQuickItem*, QStringList> spokenUnder;

    void visit(QQuickItem* item, bool insideControl) {
        if (!item->isVisible() || qFuzzyIsNull(item->opacity())) {
            return;
        }
        bool inside = insideControl;
        const QObject* attached = accessible_tree::attachedOf(item);
        if (attached != nullptr) {
            if (!attached->property("ignored").toBool()) {
                // A control speaks for its texts and for the ones beside it that it
                // names; a line speaks only for the texts inside it.
                if (isControlRole(accessible_tree::roleOf(item))) {
                    inside = true;
                    note(item, attached);
                } else if (isTextGroup(item, attached)) {
                    inside = true;
                }
            }
        } else if (!insideControl && isText(item)) {
            texts.append(item);
        }
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children) {
            visit(child, inside);
        }
    }

    void note(const QQuickItem* control, const QObject* attached) {
        QStringList said;
        for (const char* name : {"name", "description"}) {
            const QString value = attached->property(name).toString().simplified();
            if (!value.isEmpty()) {
                said.append(value);
            }
        }
        if (said.isEmpty()) {
            return;
        }
        const QQuickItem* ancestor = control->parentItem();
        for (int level = 0; level < kSpeakerLevels && ancestor; ++level) {
            spokenUnder[ancestor].append(said);
            ancestor = ancestor->parentItem();
        }
    }

    bool spokenNearby(const QQuickItem* text, const QString& content) const {
        const QQuickItem* ancestor = text->parentItem();
        for (int level = 0; level < kSpeakerLevels && ancestor; ++level) {
            const auto found = spokenUnder.constFind(ancestor);
            if (found != spokenUnder.constEnd()) {
                for (const QString& said : *found) {
                    if (said.contains(content, Qt::CaseInsensitive)) {
                        return true;
                    }
                }
            }
            ancestor = ancestor->parentItem();
        }
        return false;
    }
};

// Keeps an exposed text's accessible name equal to its text.
class TextNameFollower : public QObject {
    Q_OBJECT
public:
    TextNameFollower(QQuickItem* text, QObject* attached) : QObject(attached), m_text(text) {
        // Text tells the new text with its signal; TextEdit does not.
        if (text->metaObject()->indexOfSignal("textChanged(QString)") >= 0) {
            connect(text, SIGNAL(textChanged(QString)), this, SLOT(follow()));
        } else {
            connect(text, SIGNAL(textChanged()), this, SLOT(follow()));
        }
    }

public Q_SLOTS:
    void follow() {
        if (m_text) {
            parent()->setProperty("name", plainTextOf(m_text));
        }
    }

private:
    QPointer<QQuickItem> m_text;
};

void expose(QQuickItem* text, const QString& content) {
    // Writing the attached property makes the item's `Accessible`, which puts it in the tree.
    QQmlProperty role(text, QStringLiteral("Accessible.role"), qmlContext(text));
    if (!role.isValid() || !role.write(static_cast<int>(QAccessible::StaticText))) {
        return;
    }
    QObject* attached = accessible_tree::attachedOf(text);
    if (attached == nullptr) {
        return;
    }
    attached->setProperty("name", content);
    new TextNameFollower(text, attached);
}

}  // namespace

ShownTextExposer::ShownTextExposer(QObject* parent) : QObject(parent) {
    m_timer.setInterval(kScanIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ShownTextExposer::scanWindows);
    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(QAccessible::isActive());
}

ShownTextExposer::~ShownTextExposer() {
    QAccessible::removeActivationObserver(this);
}

void ShownTextExposer::accessibilityActiveChanged(bool active) {
    if (active) {
        m_timer.start();
        QTimer::singleShot(0, this, &ShownTextExposer::scanWindows);
    } else {
        m_timer.stop();
    }
}

void ShownTextExposer::scanWindows() {
    if (!QAccessible::isActive()) {
        return;
    }
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible()) {
            exposeUnder(quick->contentItem());
        }
    }
}

void ShownTextExposer::exposeUnder(QQuickItem* root) {
    if (root == nullptr) {
        return;
    }
    Scan scan;
    scan.visit(root, false);
    for (QQuickItem* text : std::as_const(scan.texts)) {
        const QString content = plainTextOf(text);
        if (content.isEmpty() || scan.spokenNearby(text, content)) {
            continue;
        }
        expose(text, content);
    }
}

void installShownTextAccessibility() {
    static const bool installed = [] {
        if (qGuiApp != nullptr) {
            new ShownTextExposer(qGuiApp);
        }
        return true;
    }();
    Q_UNUSED(installed);
}

#include "shown_text_exposer.moc"
