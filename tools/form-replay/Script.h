#pragma once
// A form-replay script: user actions in the language of UserActions.h, one a line. The names
// below are the ones form-replay's callers (tests, benchmarks) have used from the start.
#include <string_view>
#include <vector>

#include "UserActions.h"

namespace formreplay {

using Action = useractions::UserAction;
using ScriptError = useractions::ActionError;

inline std::vector<Action> ParseScript(std::string_view text) { return useractions::ParseUserActions(text); }

}  // namespace formreplay
