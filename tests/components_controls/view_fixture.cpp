/*
 * Opens a 480 by 640 window before a test and closes it afterwards, with helpers that swap the QML
 * content, read item properties and type text.
 */
#include "components_controls/view_fixture.h"

void ViewFixture::SetUp() {
    ASSERT_TRUE(loadItems({}, QSize(480, 640)));
    ASSERT_TRUE(activate());
}

void ViewFixture::TearDown() {
    closeWindow();
}

QQuickItem* ViewFixture::load(const QByteArray& qml) {
    clearPlaced();
    return place(qml, {}, m_window->contentItem());
}

// An unknown objectName gives an invalid QVariant, which converts to false, 0 or an empty string.
QVariant ViewFixture::prop(const char* objectName, const char* property) const {
    QQuickItem* found = item(QString::fromLatin1(objectName));
    return found ? found->property(property) : QVariant();
}

void ViewFixture::typeInto(QQuickItem* input, const QString& keys) {
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    typeText(keys);
}
