#pragma once

#include <string>
#include <vector>

#pragma GCC visibility push(default)
namespace system_log {

/// Until this is switched on, lines are formatted and dropped, and no lock is taken.
void record(bool on);

/// The lines since the last call, each as "D/tag: text".
std::vector<std::string> take();

}  // namespace system_log
#pragma GCC visibility pop
