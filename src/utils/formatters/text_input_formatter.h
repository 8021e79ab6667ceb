#pragma once

#include "utils/formatters/edit_value.h"

// Reshapes a proposed edit of a text field. Given the value before the edit and the value
// the edit proposes, returns the value the field shows. Formatters keep no state.
class TextInputFormatter {
public:
    virtual ~TextInputFormatter() = default;
    virtual EditValue formatEditUpdate(const EditValue& oldValue,
                                       const EditValue& newValue) const = 0;
};
