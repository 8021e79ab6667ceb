#pragma once

#include <QString>

// A selection by its base (anchor) and extent (caret) offsets; collapsed when they are
// equal. An offset of -1 means no selection, as a value set by program code carries.
struct EditSelection {
    int baseOffset = -1;
    int extentOffset = -1;

    static EditSelection collapsed(int offset) { return {offset, offset}; }
    bool isValid() const { return baseOffset >= 0 && extentOffset >= 0; }
    bool isCollapsed() const { return baseOffset == extentOffset; }

    friend bool operator==(const EditSelection&, const EditSelection&) = default;
};

// The part of the text an input method is still composing; empty (-1, -1) when none.
struct ComposingRange {
    int start = -1;
    int end = -1;

    static ComposingRange empty() { return {}; }
    bool isEmpty() const { return start < 0 || start == end; }

    friend bool operator==(const ComposingRange&, const ComposingRange&) = default;
};

// What a text field holds during an edit: the text, the selection and the composing range.
struct EditValue {
    QString text;
    EditSelection selection;
    ComposingRange composing;

    // The text with a collapsed selection at its end and no composing range.
    static EditValue atEnd(const QString& text) {
        return {text, EditSelection::collapsed(static_cast<int>(text.size())), {}};
    }
    // A value as program code sets it: no selection, no composing range.
    static EditValue programSet(const QString& text) { return {text, {}, {}}; }

    friend bool operator==(const EditValue&, const EditValue&) = default;
};
