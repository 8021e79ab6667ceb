#pragma once

#include "models/conversation/conversation_dto.h"

// A chat message was sent: the conversation with its last message.
struct SendMessage {
    ConversationDto conversation;
};
