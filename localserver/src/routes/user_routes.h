#pragma once

class LocalRouter;
class LocalStore;

// GET /verify: a phone's sign-up code, printed on the console; the answer is plain text.
void registerUserRoutes(LocalRouter& router, LocalStore& store);
