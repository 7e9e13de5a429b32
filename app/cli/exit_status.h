// The exit statuses of vantor-cli.
#pragma once

namespace vantor::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitNoResult = 1;       // a text gave no result (plain and JSON modes)
inline constexpr int kExitWriteFailed = 1;    // the results or a file could not be written
inline constexpr int kExitUsage = 2;          // bad options
inline constexpr int kExitInterrupted = 130;  // as shells report Ctrl+C

}  // namespace vantor::cli
