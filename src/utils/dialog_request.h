#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QRectF>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

// One open dialog, sheet, popover or full-window picker: the QML view to show, how it
// is placed, and its result. The view closes it with close(result); a result that is
// undefined or null means none. The first close wins.
class DialogRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DialogUtils")
    Q_PROPERTY(QUrl component READ component CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    Q_PROPERTY(Placement placement READ placement CONSTANT)
    Q_PROPERTY(bool barrierDismissible READ barrierDismissible CONSTANT)
    Q_PROPERTY(QColor barrierColor READ barrierColor CONSTANT)
    Q_PROPERTY(QRectF anchoredRect READ anchoredRect CONSTANT)
    Q_PROPERTY(bool blurBackdrop READ blurBackdrop CONSTANT)
    Q_PROPERTY(bool closed READ isClosed NOTIFY finished)
public:
    enum class Placement {
        Centered,    // a modal dialog in the middle of the window
        Bottom,      // an action sheet along the bottom edge
        Anchored,    // a popover at anchoredRect
        FullWindow,  // a page over the whole window
    };
    Q_ENUM(Placement)

    struct Options {
        QUrl component;
        QVariantMap properties;
        Placement placement = Placement::Centered;
        bool barrierDismissible = true;
        QColor barrierColor = QColor(0, 0, 0, 0x8A);
        QRectF anchoredRect;
        // The screen behind the barrier is blurred (where the renderer can).
        bool blurBackdrop = false;
        // What Escape closes the request with, as the view's cancel control would (an
        // invalid value: none). Unset, Escape does what a tap on the barrier does.
        std::optional<QVariant> escapeResult;
    };

    explicit DialogRequest(Options options, QObject* parent = nullptr);
    ~DialogRequest() override;

    const QUrl& component() const { return m_options.component; }
    const QVariantMap& properties() const { return m_options.properties; }
    Placement placement() const { return m_options.placement; }
    bool barrierDismissible() const { return m_options.barrierDismissible; }
    QColor barrierColor() const { return m_options.barrierColor; }
    QRectF anchoredRect() const { return m_options.anchoredRect; }
    bool blurBackdrop() const { return m_options.blurBackdrop; }

    bool isClosed() const { return m_closed; }
    // The value the request was closed with; invalid for none.
    const QVariant& result() const { return m_result; }

    Q_INVOKABLE void close(const QVariant& result = {});
    // A tap on the barrier: closes with none when the request allows it.
    Q_INVOKABLE void barrierTapped();
    // Escape: closes as the view's cancel control would; nothing where the view has no
    // way out.
    Q_INVOKABLE void escapePressed();

Q_SIGNALS:
    void finished(const QVariant& result);

private:
    Options m_options;
    bool m_closed = false;
    QVariant m_result;
};

// Requests are deleted with deleteLater(): the awaiting code resumes inside close().
struct DialogRequestDeleter {
    void operator()(DialogRequest* request) const;
};
using DialogRequestPtr = std::unique_ptr<DialogRequest, DialogRequestDeleter>;
