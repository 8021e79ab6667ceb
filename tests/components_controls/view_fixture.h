#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>

#include "support/window_fixture.h"

// A shown, focused offscreen window; load() builds a QML snippet (with "import Plumeo")
// into it, in place of the one before.
class ViewFixture : public ::testing::Test, public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The snippet's root item, placed in the window; fails the test on QML errors.
    QQuickItem* load(const QByteArray& qml);
    QVariant prop(const char* objectName, const char* property) const;
    // Focuses the input and types the keys.
    void typeInto(QQuickItem* input, const QString& keys);
};
