#pragma once

class QQmlEngine;

// Loads the bundled fonts and makes Poppins the application's default family (once per
// process).
void loadAppFonts();

// Prepares a QML engine for the view components: the module's import path, the fonts,
// the asset image provider, the cached network behind network images, and the
// accessibility views: masked text inputs, stacks that list only their shown page, and
// shown texts in the tree while assistive technology is on.
void installUiKit(QQmlEngine& engine);

// installUiKit() without the fonts: enough for the engine to compile the components, so
// the fonts can load while it does. The fonts must be in before the first view is made.
void prepareUiKitEngine(QQmlEngine& engine);
