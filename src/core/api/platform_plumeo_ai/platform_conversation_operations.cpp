// The conversation operations of PlatformPlumeoAIClient: the mobile back end nests its
// envelope inside the usual one, and absent query values are not sent.
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "models/base/payload_readers.h"
#include "models/conversation/conversation_dto.h"
#include "models/conversation/conversation_status.h"

namespace {

const QString kConversations = QStringLiteral("/bff/api/v3/mobile/conversations");

// Turns an absent text into JSON null, the mark that dropNullQuery acts on. A present but empty
// text stays a string and is not null.
QJsonValue optional(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue();
}

// Builds the GET requests of this file with dropNullQuery set, so an absent filter leaves its key
// out and is not sent as a bare key.
RestRequest query(QString path, QList<QueryParam> params) {
    RestRequest request{"GET", std::move(path), std::move(params)};
    request.dropNullQuery = true;
    return request;
}

}  // namespace

// The return type of a member defined outside its class is read before the class scope applies, so
// the alias is repeated here.
template <typename T>
using Reply = PlatformPlumeoAIClient::Reply<T>;

Reply<BaseResponse<ConversationSummaryResDTO>> PlatformPlumeoAIClient::getConversations(
    std::optional<QString> date, int limit, std::optional<QString> mode, int page,
    std::optional<QString> search, std::optional<ConversationStatus> status) const {
    // A search of blanks only searches nothing.
    if (search) {
        // The parameter is the coroutine's own copy, so it can be changed in place: "  ann " is
        // sent as "ann", and "   " becomes absent and drops out of the query.
        search = search->trimmed();
        if (search->isEmpty()) {
            search.reset();
        }
    }
    RestRequest request = query(
        kConversations, {{QStringLiteral("date"), optional(date)},
                         {QStringLiteral("search"), optional(search)},
                         {QStringLiteral("status"),
                          status ? QJsonValue(conversationStatusValue(*status)) : QJsonValue()},
                         {QStringLiteral("mode"), optional(mode)},
                         {QStringLiteral("page"), page},
                         {QStringLiteral("limit"), limit}});
    // The outer Envelope reader unwraps the mobile back end's own envelope, which is why the reply
    // type holds a second BaseResponse. Callers have both levels to check.
    co_return co_await call(std::move(request),
                            payload::Envelope<payload::Record<ConversationSummaryResDTO>>{});
}

Reply<BaseResponse<ConversationSummaryDTO>> PlatformPlumeoAIClient::conversationCount(
    std::optional<QString> date) const {
    RestRequest request = query(kConversations + QStringLiteral("/counts"),
                                {{QStringLiteral("date"), optional(date)}});
    co_return co_await call(std::move(request),
                            payload::Envelope<payload::Record<ConversationSummaryDTO>>{});
}

// Without a cursor the key is left out. A cursor of 0 is a present value and is still sent.
Reply<BaseResponse<ConversationDto>> PlatformPlumeoAIClient::conversationThread(
    QString conversationId, std::optional<qint64> cursor, int size) const {
    RestRequest request =
        query(kConversations + QStringLiteral("/thread"),
              {{QStringLiteral("conversationId"), conversationId},
               {QStringLiteral("size"), size},
               {QStringLiteral("cursor"), cursor ? QJsonValue(*cursor) : QJsonValue()}});
    co_return co_await call(std::move(request),
                            payload::Envelope<payload::Record<ConversationDto>>{});
}
