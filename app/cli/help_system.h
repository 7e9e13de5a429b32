// The systems whose --help differs: each says where the design check finds
// nec2c and gnuplot, where it keeps its cache and where the user's language
// comes from, as that system's build does. Either text can be asked for on
// any system, so that each is tested everywhere.
#pragma once

namespace vantor::cli {

enum class HelpSystem { kLinux, kWindows };

#ifdef _WIN32
inline constexpr HelpSystem kThisSystem = HelpSystem::kWindows;
#else
inline constexpr HelpSystem kThisSystem = HelpSystem::kLinux;
#endif

}  // namespace vantor::cli
