#pragma once

#include <QMetaType>

#include "models/conversation/conversation_dto.h"

// The argument of "/chatScreen": the conversation as the inbox loaded it.
struct ChatScreenArg {
    ConversationDto conversation;
};

Q_DECLARE_METATYPE(ChatScreenArg)
