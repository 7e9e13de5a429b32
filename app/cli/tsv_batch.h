// vantor-cli --tsv on file descriptors, for large batches and for programs
// that talk to it line by line.
#pragma once

#include <string>

namespace vantor::cli {

// Reads texts from `in_fd` and writes their TSV lines to `out_fd` (the
// format of FormatTsvLine). Output is gathered into large blocks; it is
// written out when a block is full, at the end of the input, and whenever
// no further input is ready, so that a program that sends one line and waits
// gets its answer at once. Returns kExitOk, or kExitWriteFailed when a write
// fails, with `error` saying why:
//   "cannot write the results: No space left on device"
int RunTsvBatch(int in_fd, int out_fd, std::string& error);

}  // namespace vantor::cli
