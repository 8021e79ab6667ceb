/*
 * Cuts a text into consecutive pieces and picks the one at, before or after an offset. The three
 * lookups share piecesOf() for the cutting and answer() for the result, and differ only in how
 * they choose. Pieces are half-open ranges that cover the text without gaps or overlaps, which the
 * comparisons with start and end depend on.
 */
#include "components/accessibility/text_boundaries.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace text_boundaries {

namespace {

struct Piece {
    int start;
    int end;
};

// The text cut into consecutive pieces at the boundary, walking forward only, so that the
// walk ends at the text's end whatever the finder reports there.
QList<Piece> piecesOf(const QString& text, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    QList<Piece> pieces;
    // No pieces means no match, so an empty text is answered with -1, -1 even at offset 0.
    if (length == 0) {
        return pieces;
    }
    if (boundary == QAccessible::NoBoundary) {
        pieces.append({0, length});
        return pieces;
    }
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
        // A line runs up to and with its line break.
        int start = 0;
        // "ab\ncd" gives 0 to 3 and 3 to 5. A trailing break adds no empty last line: "ab\n" is
        // the single piece 0 to 3.
        while (start < length) {
            const qsizetype brk = text.indexOf(QLatin1Char('\n'), start);
            const int end = brk < 0 ? length : static_cast<int>(brk) + 1;
            pieces.append({start, end});
            start = end;
        }
        return pieces;
    }
    // Characters are cut as graphemes, so a letter and its combining accent stay together.
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    if (boundary == QAccessible::WordBoundary) {
        type = QTextBoundaryFinder::Word;
    } else if (boundary == QAccessible::SentenceBoundary) {
        type = QTextBoundaryFinder::Sentence;
    }
    QTextBoundaryFinder finder(type, text);
    int start = 0;
    // The finder returns -1 when it has no further boundary, which fails `next > start` and ends
    // the loop. By word, "hi you" gives 0 to 2, 2 to 3 and 3 to 6, the space being a piece too.
    for (qsizetype next = finder.toNextBoundary(); next > start && next <= length;
         next = finder.toNextBoundary()) {
        pieces.append({start, static_cast<int>(next)});
        start = static_cast<int>(next);
    }
    // Keeps the cover complete if the finder stopped short of the end.
    if (start < length) {
        pieces.append({start, length});
    }
    return pieces;
}

QString answer(const QString& text, const Piece* piece, int* startOffset, int* endOffset) {
    if (piece == nullptr) {
        *startOffset = -1;
        *endOffset = -1;
        return {};
    }
    *startOffset = piece->start;
    *endOffset = piece->end;
    return text.mid(piece->start, piece->end - piece->start);
}

bool inRange(const QString& text, int offset) {
    // The length itself is allowed, as the position after the last character.
    return offset >= 0 && offset <= text.size();
}

}  // namespace

QString textAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
               int* startOffset, int* endOffset) {
    const QList<Piece> pieces = piecesOf(text, boundary);
    const Piece* found = nullptr;
    if (inRange(text, offset) && !pieces.isEmpty()) {
        for (const Piece& piece : pieces) {
            if (offset >= piece.start && offset < piece.end) {
                found = &piece;
                break;
            }
        }
        // At the very end there is no character; a word, a sentence or a line there is
        // the last one.
        if (found == nullptr && boundary != QAccessible::CharBoundary) {
            found = &pieces.constLast();
        }
    }
    return answer(text, found, startOffset, endOffset);
}

QString textBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                   int* startOffset, int* endOffset) {
    const QList<Piece> pieces = piecesOf(text, boundary);
    const Piece* found = nullptr;
    if (inRange(text, offset)) {
        for (const Piece& piece : pieces) {
            // No break here: later matches overwrite earlier ones, leaving the nearest piece that
            // ends by the offset. In "hi you" by word, offset 4 gives the space at 2 to 3, as
            // "you" is not over yet.
            if (piece.end <= offset) {
                found = &piece;
            }
        }
    }
    return answer(text, found, startOffset, endOffset);
}

QString textAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  int* startOffset, int* endOffset) {
    const QList<Piece> pieces = piecesOf(text, boundary);
    const Piece* found = nullptr;
    if (inRange(text, offset)) {
        for (const Piece& piece : pieces) {
            // The first piece starting past the offset is the nearest. In "hi you" by word, offset
            // 2 gives "you", and offset 3 finds nothing.
            if (piece.start > offset) {
                found = &piece;
                break;
            }
        }
    }
    return answer(text, found, startOffset, endOffset);
}

}  // namespace text_boundaries
