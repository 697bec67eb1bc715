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

// Calls play with each line of text in turn (the last one may end without a newline).
template <class Play>
void ForEachLine(std::string_view text, Play play) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    play(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
}

}  // namespace formreplay
