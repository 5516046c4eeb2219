#pragma once
// The libraries of the VORNAK database as the project administration reads them: names with
// their identifiers, as VORNAK's last library list gave them. The VORNAK interface keeps them.
#include <optional>
#include <string>
#include <vector>

class VornakLibraryMap {
public:
    virtual ~VornakLibraryMap() = default;

    // The identifier of the library of that name (exact), or nothing.
    virtual std::optional<std::string> FindLibrary(const std::string& name) const = 0;
    virtual std::vector<std::string> LibraryNames() const = 0;
};
