/*
 * Recovers the process id from a file name made of stem, id, unique part and extension, joined by
 * dashes. It parses from the right, so the stem may hold dashes itself, and is_ours is asked only
 * once the other parts have the right form.
 */
#include "platform/open_document_system.h"

#include <algorithm>

namespace twnalo {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter_or_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<unsigned long> DocumentWriter(std::string_view name, std::string_view extension,
                                            const std::function<bool(std::string_view stem)>& is_ours)
{
    if (!name.ends_with(extension)) {
        return std::nullopt;
    }
    name.remove_suffix(extension.size());
    const std::size_t unique_dash = name.rfind('-');
    if (unique_dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view unique = name.substr(unique_dash + 1);
    // In "a-b-42-x1" unique_dash is 6 and id_dash 3. With unique_dash 0 the search finds the same
    // dash again, which id_dash >= unique_dash refuses.
    const std::size_t id_dash = name.rfind('-', unique_dash == 0 ? 0 : unique_dash - 1);
    if (unique.empty() || !std::all_of(unique.begin(), unique.end(), is_letter_or_digit) ||
        id_dash == std::string_view::npos || id_dash >= unique_dash) {
        return std::nullopt;
    }
    const std::string_view id = name.substr(id_dash + 1, unique_dash - id_dash - 1);
    // Ten digits at most: every process id of both systems, and no overflow.
    if (id.empty() || id.size() > 10 || !std::all_of(id.begin(), id.end(), is_digit) ||
        !is_ours(name.substr(0, id_dash))) {
        return std::nullopt;
    }
    unsigned long long value = 0;
    for (const char c : id) {
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    // Ten digits can exceed 32 bits, and 0 given to kill would mean the caller's process group.
    if (value == 0 || value > 0xFFFFFFFFull) {
        return std::nullopt;
    }
    return static_cast<unsigned long>(value);
}

}  // namespace twnalo
