/*
 * Keeps one process-wide loading state that QML and C++ share. The static calls go through
 * instance() and setContent(), whose signal tells the overlay what to draw. Showing needs an
 * attached layer; without one the content becomes None.
 */
#include "utils/animation_loading.h"

#include <QJSEngine>

AnimationLoading& AnimationLoading::instance() {
    static AnimationLoading loading;
    return loading;
}

AnimationLoading* AnimationLoading::create(QQmlEngine*, QJSEngine*) {
    AnimationLoading* loading = &instance();
    // The instance is a function-local static, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(loading, QJSEngine::CppOwnership);
    return loading;
}

void AnimationLoading::show() {
    AnimationLoading& loading = instance();
    loading.setContent(loading.hasLayer() ? Content::Spinner : Content::None);
}

void AnimationLoading::showDotLoading() {
    AnimationLoading& loading = instance();
    loading.setContent(loading.hasLayer() ? Content::Dots : Content::None);
}

void AnimationLoading::dismiss() {
    instance().setContent(Content::None);
}

void AnimationLoading::attachLayer(QObject* layer) {
    if (m_layer) {
        disconnect(m_layer, &QObject::destroyed, this, nullptr);
    }
    m_layer = layer;
    if (m_layer) {
        connect(m_layer, &QObject::destroyed, this, [this, layer] { detachLayer(layer); });
    }
}

void AnimationLoading::detachLayer(QObject* layer) {
    // A layer that has already been replaced must not clear its successor.
    if (m_layer != layer) {
        return;
    }
    // Cleared before the signal, so handlers already see hasLayer() as false.
    m_layer = nullptr;
    setContent(Content::None);
}

void AnimationLoading::setContent(Content content) {
    if (m_content == content) {
        return;
    }
    m_content = content;
    Q_EMIT contentChanged();
}
