#pragma once

// Message handlers for tests: the HTTP client's console lines would drown a test's own
// output.

// Nothing reaches the console.
void silenceConsole();
// Only QML warnings reach the console (a page that fails to load still says why).
void showOnlyQmlWarnings();
