#pragma once

#include <gtest/gtest.h>

#include "support/window_fixture.h"

// A window with the root's overlay layers (dialogs, toasts, the loading overlay) over a
// button, on a dialog host installed for DialogUtils.
class OverlayViewTest : public ::testing::Test, public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the window (tablet-sized unless resized before).
    void load(const QSize& size = QSize(1280, 800));
};
