#pragma once

#include <QString>

class LocalStore;

// One-time codes of the stand-in: one live code per subject (a phone with its country code,
// or a password reset of an account). Issuing prints the code on the stand-in's console; no
// answer carries it.
namespace route_support {

QString issueCode(LocalStore& store, const QString& subject, const QString& purpose);
// Marks the subject's code confirmed when it equals `code`.
bool confirmCode(LocalStore& store, const QString& subject, const QString& code);
// Uses up a confirmed code of the subject; false when there is none.
bool takeConfirmedCode(LocalStore& store, const QString& subject);
// The subject's live code (for tests that play the user reading the console).
QString liveCode(const LocalStore& store, const QString& subject);

}  // namespace route_support
