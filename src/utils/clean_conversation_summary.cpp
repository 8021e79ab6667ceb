/*
 * Reduces a raw summary to its readable part by removing the label, the tail and outer blanks.
 */
#include "utils/clean_conversation_summary.h"

#include <QRegularExpression>

QString cleanConversationSummary(const QString& text) {
    static const QRegularExpression label(QStringLiteral("\\s*SUMMARY:\\s*"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QString summary = text.trimmed();
    const QRegularExpressionMatch m = label.match(summary);
    if (m.hasMatch()) {
        summary.replace(m.capturedStart(), m.capturedLength(), QLatin1Char(' '));
    }
    const qsizetype bar = summary.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        summary.truncate(bar);
    }
    // Trims again because a leading label leaves a blank, as may the cut before the bar.
    return summary.trimmed();
}
