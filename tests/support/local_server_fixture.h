#pragma once

#include <memory>

#include "local_server.h"

// Starts the stand-in back end in-process on a free loopback port.
std::unique_ptr<LocalServer> startLocalServer(LocalStore store = LocalStore::demo());
