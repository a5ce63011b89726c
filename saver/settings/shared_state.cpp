// The process's one SharedState.
#include "saver/settings/shared_state.h"

namespace corvala {

SharedState& shared() {
    static SharedState state;
    return state;
}

void reset_shared_state() { shared() = SharedState{}; }

}  // namespace corvala
