#pragma once

#include <concepts>
#include <utility>

#include "core/base/base_cubit.h"

// A state holder over an immutable state value. `emit` replaces the state while the
// holder is open and drops it silently once it is closed. A state type with value
// equality is not re-emitted when equal to the current one; a state without it (every
// emission is new) always is.
//
// Subclasses declare Q_OBJECT and
//   Q_PROPERTY(XState state READ state NOTIFY stateChanged)
template <typename State>
class CubitMixin : public BaseCubit {
public:
    const State& state() const { return m_state; }

    void emit(State next) {
        if (isClosed()) {
            return;
        }
        if constexpr (std::equality_comparable<State>) {
            if (next == m_state) {
                return;
            }
        }
        m_state = std::move(next);
        Q_EMIT stateChanged();
    }

protected:
    explicit CubitMixin(State initial, QObject* parent = nullptr)
        : BaseCubit(parent), m_state(std::move(initial)) {}

    // The current state for a holder that builds the next one from parts of it without
    // copying them (a part moved out while it is changed holds the only reference, so
    // changing it copies nothing). Whatever is moved out is put back or emitted before
    // control returns to the event loop; listeners only ever see emitted states.
    State& stateForUpdate() { return m_state; }

private:
    State m_state;
};
