/*
 * Creates a server over the given store and listens on a system-chosen port, throwing when
 * listen() returns 0.
 */
#include "support/local_server_fixture.h"

#include <stdexcept>

std::unique_ptr<LocalServer> startLocalServer(LocalStore store) {
    auto server = std::make_unique<LocalServer>(std::move(store));
    if (server->listen(0) == 0) {
        throw std::runtime_error("the stand-in back end could not listen");
    }
    return server;
}
