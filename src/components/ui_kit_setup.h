#pragma once

class QQmlEngine;

// Loads the bundled fonts and makes Poppins the application's default family (once per
// process).
void loadAppFonts();

// Prepares a QML engine for the view components: the module's import path, the fonts,
// the asset image provider and the cached network behind network images.
void installUiKit(QQmlEngine& engine);
