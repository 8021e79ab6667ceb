#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class QJSEngine;
class QQmlEngine;

// The one loading overlay of the application, above every page and popup. Each show
// replaces what shows; the first dismiss from any caller hides it (there is no counting
// of callers). Calls before the overlay layer exists are ignored.
class AnimationLoading : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
public:
    enum class Content { None, Spinner, Dots };
    Q_ENUM(Content)

    // The process-wide instance, made on first use.
    static AnimationLoading& instance();
    static AnimationLoading* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    static void show();
    static void showDotLoading();
    static void dismiss();

    Content content() const { return m_content; }
    bool hasLayer() const { return m_layer != nullptr; }

    // The overlay layer records itself when it is built and leaves when destroyed.
    Q_INVOKABLE void attachLayer(QObject* layer);
    Q_INVOKABLE void detachLayer(QObject* layer);

Q_SIGNALS:
    void contentChanged();

private:
    AnimationLoading() = default;
    void setContent(Content content);

    Content m_content = Content::None;
    QObject* m_layer = nullptr;
};
