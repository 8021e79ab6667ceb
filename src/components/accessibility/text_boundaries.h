#pragma once

#include <QAccessible>
#include <QString>

// The pieces of a text an assistive technology asks for by offset and boundary (a
// character, a word, a sentence, a line). Qt's default answer loops for ever when asked
// for the word or the sentence at the very end of a text; these answer every offset at
// once. An offset outside 0..length gives an empty piece at -1, -1.
namespace text_boundaries {

QString textAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
               int* startOffset, int* endOffset);
QString textBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                   int* startOffset, int* endOffset);
QString textAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  int* startOffset, int* endOffset);

}  // namespace text_boundaries
