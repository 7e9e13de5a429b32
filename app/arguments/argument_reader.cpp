/*
 * Walks a borrowed argument list with one cursor that Next() and Value() share, so an argument
 * taken as a value is not read again as an option.
 */
#include "argument_reader.h"

namespace vantor::arguments {

// The list is kept by reference and must outlive the reader.
ArgumentReader::ArgumentReader(const std::vector<std::string>& args, bool double_dash_ends_options)
    : args_(args), double_dash_ends_options_(double_dash_ends_options) {}

std::optional<Argument> ArgumentReader::Next() {
    while (next_ < args_.size()) {
        const std::string& text = args_[next_++];
        if (options_ended_ || !text.starts_with("--")) return Argument{false, text};
        // Reached only while options are still open, so a second "--" comes back as an operand.
        if (text == "--" && double_dash_ends_options_) {
            options_ended_ = true;
            continue;
        }
        return Argument{true, text};
    }
    return std::nullopt;
}

std::optional<std::string> ArgumentReader::Value() {
    if (next_ >= args_.size()) return std::nullopt;
    return args_[next_++];
}

bool HasOptionBeforeEnd(const std::vector<std::string>& args, std::string_view name) {
    for (const std::string& arg : args) {
        if (arg == "--") return false;
        if (arg == name) return true;
    }
    return false;
}

}  // namespace vantor::arguments
