#include "gallery_sample.h"

#include <QJsonArray>
#include <QJsonObject>

#include "models/conversation/conversation_dto.h"
#include "screens/chat_ai/chat_screen_arg.h"

namespace {

// A conversation as the inbox lists it (the thread itself comes from the stand-in).
ChatScreenArg thread(const char* id, const char* customerId, const char* name) {
    ConversationDto c = ConversationDto::fromJson(QJsonObject{{"conversationId", id},
                                                              {"identityType", "PHONE"},
                                                              {"customerId", customerId},
                                                              {"customerName", name},
                                                              {"channel", "SMS"},
                                                              {"mode", "CHAT"},
                                                              {"aiStatus", "AI_HANDLES"}});
    return ChatScreenArg{c};
}

}  // namespace

QList<GallerySample> gallery_samples::activity() {
    return {
        {QStringLiteral("/activities"), QStringLiteral("loaded"), {}},
        {QStringLiteral("/activities"), QStringLiteral("staff"), {}, true},
        {.route = QStringLiteral("/chatScreen"),
         .state = QStringLiteral("loaded"),
         .argument =
             [] {
                 return QVariant::fromValue(thread("conv-1", "+15125552000", "Sophia Johnson"));
             }},
        {.route = QStringLiteral("/chatScreen"),
         .state = QStringLiteral("older-pages"),
         .argument =
             [] { return QVariant::fromValue(thread("conv-6", "+15125552005", "Evelyn Miller")); }},
    };
}
