#pragma once

class LocalRouter;
class LocalStore;

// POST /auth/refresh-token: a new access token for a known refresh token.
void registerAuthSessionRoutes(LocalRouter& router, LocalStore& store);
