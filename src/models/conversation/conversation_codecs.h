#pragma once

#include "models/base/extra_field_codecs.h"
#include "models/conversation/conversation_status.h"

namespace field_codec {

// A conversation status, read strictly (an unknown text fails the read).
struct ConvStatus {
    using type = std::optional<ConversationStatus>;
    static type read(const QJsonObject& o, const QString& k) {
        return conversation_status::read(o, k);
    }
    static QJsonValue write(const type& v) { return conversation_status::write(v); }
};

}  // namespace field_codec
