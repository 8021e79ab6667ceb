#pragma once

#include <gtest/gtest.h>

#include <QDateTime>

#include "support/prefs_fixture.h"
#include "support/window_fixture.h"

// A window with the root's dialog layer over a `content` item, the dialog host
// installed and the clock pinned; tests place QML snippets into it and tap. Grids place
// their cells at polish time: a click waits for it, to land where the cell is drawn.
class PickerWindow : public PrefsFixture, public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void load(const QSize& size = QSize(1280, 800));
    // Saves the window to <temp>/plumeo_screens/<name>.png.
    void snap(const QString& name) const;

    QDateTime m_now;
};
