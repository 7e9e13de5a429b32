#include "tsv_batch.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "cli_output.h"
#include "exit_status.h"

namespace vantor::cli {
namespace {

// Output is written once this much has gathered: a few system calls for a
// million lines, and still well inside the cache.
constexpr std::size_t kBlockSize = 256 * 1024;
// Input is read in pieces of this size; a longer line makes the buffer grow.
constexpr std::size_t kReadSize = 64 * 1024;

class Output {
  public:
    explicit Output(int fd) : fd_(fd) { text_.reserve(kBlockSize + 4096); }

    std::string& text() { return text_; }

    // Writes everything gathered; false once a write has failed.
    bool Flush() {
        std::size_t done = 0;
        while (error_ == 0 && done < text_.size()) {
            const ssize_t n = ::write(fd_, text_.data() + done, text_.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0)
                error_ = errno;
            else if (n == 0)  // nothing taken and no reason given
                error_ = EIO;
            else
                done += static_cast<std::size_t>(n);
        }
        text_.clear();
        return error_ == 0;
    }

    // Why the failed write failed.
    std::string Error() const { return std::strerror(error_); }

    bool FlushWhenFull() { return text_.size() < kBlockSize || Flush(); }

  private:
    int fd_;
    int error_ = 0;  // errno of the failed write
    std::string text_;
};

// True when a read from `fd` would return at once (data, end of input or an
// error). Regular files are always ready.
bool InputReady(int fd) {
    pollfd p{fd, POLLIN, 0};
    int n;
    do n = ::poll(&p, 1, 0);
    while (n < 0 && errno == EINTR);
    return n != 0;
}

}  // namespace

int RunTsvBatch(int in_fd, int out_fd, std::string& error) {
    Output out(out_fd);
    const auto failed = [&out, &error] {
        error = "cannot write the results: " + out.Error();
        return kExitWriteFailed;
    };
    std::string input(kReadSize, '\0');
    std::size_t begin = 0;  // start of the first unanswered line in `input`
    std::size_t end = 0;    // end of the bytes read so far
    bool at_end = false;
    while (true) {
        // Answer every complete line in the buffer.
        while (true) {
            const void* found = std::memchr(input.data() + begin, '\n', end - begin);
            if (found == nullptr) break;
            const auto newline =
                static_cast<std::size_t>(static_cast<const char*>(found) - input.data());
            std::string_view line(input.data() + begin, newline - begin);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            AppendTsvLine(out.text(), line, Calculate(line));
            begin = newline + 1;
            if (!out.FlushWhenFull()) return failed();
        }
        if (at_end) break;
        // Keep the unanswered rest at the front, and room to read after it.
        if (begin > 0) {
            std::memmove(input.data(), input.data() + begin, end - begin);
            end -= begin;
            begin = 0;
        }
        if (input.size() - end < kReadSize / 2) input.resize(input.size() * 2);
        // Whoever feeds us and waits must have all answers before we wait.
        if (!InputReady(in_fd) && !out.Flush()) return failed();
        const ssize_t n = ::read(in_fd, input.data() + end, input.size() - end);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The last line may lack its newline; it is answered all the same.
            at_end = true;
            if (end > begin) {
                std::string_view line(input.data() + begin, end - begin);
                if (line.back() == '\r') line.remove_suffix(1);
                AppendTsvLine(out.text(), line, Calculate(line));
                begin = end;
            }
            continue;
        }
        end += static_cast<std::size_t>(n);
    }
    return out.Flush() ? kExitOk : failed();
}

}  // namespace vantor::cli
