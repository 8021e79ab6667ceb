#include "view_fixture.h"

#include <QQmlComponent>
#include <QTest>

#include "components/ui_kit_setup.h"
#include "support/qml_finder.h"

void ViewFixture::SetUp() {
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    installUiKit(*m_engine);
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(480, 640);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
}

void ViewFixture::TearDown() {
    m_root.reset();
    m_window.reset();
    m_engine.reset();
}

QQuickItem* ViewFixture::load(const QByteArray& qml) {
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nimport Plumeo\n" + qml,
                      QUrl(QStringLiteral("file:///view.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    auto* root = qobject_cast<QQuickItem*>(object.get());
    if (!root) {
        return nullptr;
    }
    object.release();
    m_root.reset(root);
    root->setParentItem(m_window->contentItem());
    QCoreApplication::processEvents();
    return root;
}

QQuickItem* ViewFixture::item(const QString& objectName) const {
    return findItem(m_root.get(), objectName);
}

QVariant ViewFixture::prop(const char* objectName, const char* property) const {
    QQuickItem* found = item(QString::fromLatin1(objectName));
    return found ? found->property(property) : QVariant();
}

void ViewFixture::click(QQuickItem* target) {
    ASSERT_TRUE(target);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    QCoreApplication::processEvents();
}

void ViewFixture::typeInto(QQuickItem* input, const QString& keys) {
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    for (const QChar key : keys) {
        QTest::keyClick(m_window.get(), key.toLatin1());
    }
    QCoreApplication::processEvents();
}
