#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Switches that make the next matching requests fail, for tests: a status of their
// own, a delay before the answer, a body that is not JSON, a redirect elsewhere, or a
// connection closed without an answer.
struct FailureRule {
    QByteArray method;   // empty: any verb
    QString pathPrefix;  // empty: any path
    int count = 1;       // how many matching requests it applies to
    int status = 0;      // 0: keep the route's status
    int delayMs = 0;     // wait this long before answering
    bool malformedBody = false;
    QByteArray body;  // when set, replaces the route's body
    // When set, the answer is a redirect there (status 302 unless `status` says
    // otherwise) and the route does not run.
    QString redirectTo;
    // When true the route does not run, so nothing is stored or published: the answer is
    // a failed envelope with the rule's status (500 when it names none). A server that
    // fails before it commits, or never gets to the request before the client gives up.
    bool skipRoute = false;
    // When true the connection closes with no answer: after the route ran (the write is
    // stored), or before when skipRoute is also set. A connection that drops mid-request.
    bool dropConnection = false;
    // When true the path must equal pathPrefix (a create, not the searches beneath it).
    bool exactPath = false;
};

class FailureSwitches {
public:
    void add(FailureRule rule);
    void clear();
    // The rule that applies to this request (its count is used up), if any.
    std::optional<FailureRule> take(const QByteArray& method, const QString& path);

private:
    std::vector<FailureRule> m_rules;
};
