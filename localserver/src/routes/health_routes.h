#pragma once

class LocalRouter;
class LocalStore;

// GET /health: the server is up and which shop it serves.
void registerHealthRoutes(LocalRouter& router, LocalStore& store);
