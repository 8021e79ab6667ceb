#pragma once

class LocalRouter;
class LocalStore;

// The AI assistant's conversations: the inbox pages and day counts and the message
// thread (nested envelopes of the mobile back end), sending a reply and marking a
// conversation read.
void registerConversationRoutes(LocalRouter& router, LocalStore& store);
