/*
 * Joins and splits paths spelled with "/" as plain strings.
 */
#include "platform/TextPath.h"

std::string JoinTextPath(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path.append(name);
    return path;
}

std::optional<TextPathHalves> SplitPlainTextPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // "a/b" splits as "a/" and "b", and "/b" as "/" and "b"; "a/", "a//b" and "ab" give nothing.
    if (slash == std::string_view::npos || slash + 1 == path.size() || (slash > 0 && path[slash - 1] == '/'))
        return std::nullopt;
    return TextPathHalves{path.substr(0, slash + 1), path.substr(slash + 1)};
}
