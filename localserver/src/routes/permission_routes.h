#pragma once

class LocalRouter;
class LocalStore;

// Staff permissions and passcodes, the passcode check of a guarded action, and the latest
// application version.
void registerPermissionRoutes(LocalRouter& router, LocalStore& store);
