#pragma once

class QQuickWindow;

// Developer and benchmark hooks switched on by environment variables:
//   PLUMEO_SCREENSHOT=FILE.png        grab the window to FILE.png once it has drawn
//   PLUMEO_SCREENSHOT_DELAY_MS=N      wait N ms after the first frame (default 3000)
//   PLUMEO_EXIT_AFTER_FIRST_FRAME=1   print the first frame's time and quit
void installDevHooks(QQuickWindow& window);
