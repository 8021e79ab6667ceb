#pragma once

// Prepares the embedded web view. It must run before the application object exists;
// it loads nothing, the browser engine starts with the first page shown.
void prepareWebView();

// Chromium's own sandbox cannot run as root (containers, CI machines): there it is
// switched off, unless the environment already decides.
void relaxWebViewSandboxForRoot();
