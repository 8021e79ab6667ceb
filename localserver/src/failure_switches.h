#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Switches that make the next matching requests fail, for tests: a status of their
// own, a delay before the answer, a body that is not JSON, or a redirect elsewhere.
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
