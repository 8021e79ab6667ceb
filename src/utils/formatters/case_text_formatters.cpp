/*
 * Converts the whole text on every edit, so pasted text changes as typed text does, and passes the
 * proposed selection on with its offsets unchanged.
 */
#include "utils/formatters/case_text_formatters.h"

EditValue UpperCaseTextFormatter::formatEditUpdate(const EditValue& /*oldValue*/,
                                                   const EditValue& newValue) const {
    return {newValue.text.toUpper(), newValue.selection, ComposingRange::empty()};
}

EditValue LowerCaseTextFormatter::formatEditUpdate(const EditValue& /*oldValue*/,
                                                   const EditValue& newValue) const {
    return {newValue.text.toLower(), newValue.selection, newValue.composing};
}
