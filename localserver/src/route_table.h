#pragma once

class LocalRouter;
class LocalStore;

// Registers every route of the stand-in back end.
void registerRoutes(LocalRouter& router, LocalStore& store);
