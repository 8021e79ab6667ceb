#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class LocalStore;

// One-time codes of the stand-in: one live code per subject (a phone with its country code,
// or a password reset of an account). Issuing prints the code on the stand-in's console; no
// answer carries it. A code lapses 10 minutes after it was issued.
namespace route_support {

inline constexpr qint64 kCodeLifetimeSeconds = 10 * 60;
// The clock the lapse is measured with (tests move it); an empty one restores the system's.
void setCodeClock(std::function<QDateTime()> clock);

QString issueCode(LocalStore& store, const QString& subject, const QString& purpose);
// Marks the subject's code confirmed when it equals `code`.
bool confirmCode(LocalStore& store, const QString& subject, const QString& code);
// Uses up a confirmed code of the subject; false when there is none.
bool takeConfirmedCode(LocalStore& store, const QString& subject);
// The subject's live code (for tests that play the user reading the console).
QString liveCode(const LocalStore& store, const QString& subject);

}  // namespace route_support
