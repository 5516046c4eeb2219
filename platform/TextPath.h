#pragma once
// Paths spelled plainly with "/", joined and cut as text: a few of these are made for every file
// written, and taking a path apart as std::filesystem::path does is most of their cost.
#include <optional>
#include <string>
#include <string_view>

// The name below the folder, joined as std::filesystem::path joins them: no "/" is added after
// an empty folder or one that ends in it.
std::string JoinTextPath(std::string_view folder, std::string_view name);

// A plain "folder/name" cut after its last "/": the folder with that "/", and the name.
struct TextPathHalves {
    std::string_view folder;
    std::string_view name;
};
// Nothing for a path without "/", one that ends in it, or one whose last "/" doubles another:
// such forms must be taken apart as paths.
std::optional<TextPathHalves> SplitPlainTextPath(std::string_view path);
