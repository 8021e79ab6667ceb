#pragma once

#include <QString>

// The AI assistant's conversation summary as the inbox shows it: trimmed, the first
// "SUMMARY:" label (with the blanks around it) made one blank, and everything from the
// first "|" on dropped. "SUMMARY: Client booked a pedicure | intent=BOOK" gives
// "Client booked a pedicure".
QString cleanConversationSummary(const QString& text);
