#pragma once

class LocalRouter;
class LocalStore;

// Sign-in, sign-up with its phone code, code confirmation and password reset under "/auth/".
// Codes are printed on the stand-in's console, never answered.
void registerAuthRoutes(LocalRouter& router, LocalStore& store);
