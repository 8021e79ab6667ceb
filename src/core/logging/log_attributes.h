#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One attribute of a structured log entry. Keys are dotted lower-case words
// ("http.status"); values are texts, integers, reals or booleans. An invalid
// QVariant stands for an absent value and is dropped before sending.
struct LogAttr {
    QString key;
    QVariant value;

    friend bool operator==(const LogAttr&, const LogAttr&) = default;
};

// Attributes keep the order the caller gave them in.
using LogAttrs = QList<LogAttr>;
