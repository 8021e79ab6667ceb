#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

// Pushes the named route and completes when its page leaves the stack, with the value
// of its holder's `result` property at that moment: what "Save" put there, or none when
// the page was left by its back chevron (or refused, or never built).
QCoro::Task<QVariant> pushNamedForResult(QString name, QVariant argument = {});
