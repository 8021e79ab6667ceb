/*
 * Keeps the failure rules in the order they were added and gives a request the first one that
 * matches, using up one of its uses.
 */
#include "failure_switches.h"

void FailureSwitches::add(FailureRule rule) {
    m_rules.push_back(std::move(rule));
}

void FailureSwitches::clear() {
    m_rules.clear();
}

std::optional<FailureRule> FailureSwitches::take(const QByteArray& method, const QString& path) {
    for (auto it = m_rules.begin(); it != m_rules.end(); ++it) {
        if (!it->method.isEmpty() && it->method != method) {
            continue;
        }
        if (!it->pathPrefix.isEmpty() &&
            (it->exactPath ? path != it->pathPrefix : !path.startsWith(it->pathPrefix))) {
            continue;
        }
        // Copied first because the erase below destroys the element. A rule with count 1, or with
        // 0 or less, serves one request and is gone.
        FailureRule rule = *it;
        if (--it->count <= 0) {
            m_rules.erase(it);
        }
        return rule;
    }
    return std::nullopt;
}
