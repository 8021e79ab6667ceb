/*
 * Prepares and clears the window for the overlay tests: the dialog host is installed before each
 * test, and the window itself is loaded only when a test calls load().
 */
#include "components_display/view_fixture.h"

#include "utils/animation_loading.h"

namespace {

// A button under the layers, counting the clicks that reach it.
const WindowLayers kLayers{.properties = "    property int underneathClicks: 0",
                           .content = R"(
        Rectangle {
            objectName: "underneath"
            x: 10; y: 10; width: 120; height: 40
            color: "#DDDDDD"
            TapHandler { onTapped: window.underneathClicks += 1 }
        })",
                           .toasts = true,
                           .loading = true};

}  // namespace

void OverlayViewTest::SetUp() {
    installDialogHost();
}

void OverlayViewTest::TearDown() {
    // The overlay is dismissed while the window still exists; it is reached through a static call,
    // not through this fixture, so it would not end with the test.
    AnimationLoading::dismiss();
    closeWindow();
    removeDialogHost();
}

void OverlayViewTest::load(const QSize& size) {
    ASSERT_TRUE(loadWindow(rootDocument(kLayers), size));
}
