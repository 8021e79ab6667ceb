/*
 * Filters white space out of an edit and, when something was dropped, moves both ends of the
 * selection to match.
 */
#include "utils/formatters/no_whitespace_formatter.h"

namespace {

// The offset in the filtered text of an offset in the original one.
int filteredOffset(const QString& text, int offset) {
    // A negative offset passes through, since counting would turn it into 0, a real position.
    if (offset < 0) {
        return offset;
    }
    int kept = 0;
    // Counts the kept characters before the offset: in "a b c", offset 4 becomes 2.
    for (int i = 0; i < offset && i < text.size(); ++i) {
        kept += text.at(i).isSpace() ? 0 : 1;
    }
    return kept;
}

}  // namespace

EditValue NoWhitespaceFormatter::formatEditUpdate(const EditValue& /*oldValue*/,
                                                  const EditValue& newValue) const {
    QString text;
    text.reserve(newValue.text.size());
    for (const QChar c : newValue.text) {
        if (!c.isSpace()) {
            text.append(c);
        }
    }
    // Equal sizes mean nothing was dropped, so the edit keeps its composing range; otherwise that
    // range is cleared, as its offsets belong to the unfiltered text.
    if (text.size() == newValue.text.size()) {
        return newValue;
    }
    const EditSelection selection{filteredOffset(newValue.text, newValue.selection.baseOffset),
                                  filteredOffset(newValue.text, newValue.selection.extentOffset)};
    return {text, selection, ComposingRange::empty()};
}
