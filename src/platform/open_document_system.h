#pragma once
// The part of open_document.h that both systems share: the name a
// temporary document is given, read back. Included by open_document*.cpp
// only.

#include <functional>
#include <optional>
#include <string_view>

namespace twnalo {

// The id of the process that wrote the document named name
// ("<stem>-<process id>-<unique part><extension>", the unique part of
// ASCII letters and digits), when its stem is one that is_ours accepts;
// nullopt for a name of any other form.
std::optional<unsigned long> DocumentWriter(std::string_view name, std::string_view extension,
                                            const std::function<bool(std::string_view stem)>& is_ours);

}  // namespace twnalo
