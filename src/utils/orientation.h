#pragma once

// Restricts a tablet to landscape. Desktop windows have no orientation lock, so this
// does nothing here; start-up and the root view call it all the same.
inline void setOrientation() {}
