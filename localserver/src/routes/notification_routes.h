#pragma once

class LocalRouter;
class LocalStore;

// In-app notifications of a shop or a staff member: the list with its counts, one message
// (its GET marks it read) and marking them all read.
void registerNotificationRoutes(LocalRouter& router, LocalStore& store);
