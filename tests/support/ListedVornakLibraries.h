/*
 * A library map for tests, kept as a public list of name and identifier pairs that each test fills
 * in.
 */
#pragma once
// VORNAK's libraries for the tests: the pairs of name and identifier as listed.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/VornakLibraryMap.h"

class ListedVornakLibraries : public VornakLibraryMap {
public:
    std::vector<std::pair<std::string, std::string>> libraries;

    // The first pair with the name wins, so a later duplicate is never found; an unknown name
    // gives nullopt.
    std::optional<std::string> FindLibrary(const std::string& name) const override {
        for (const auto& [libraryName, id] : libraries)
            if (libraryName == name) return id;
        return std::nullopt;
    }
    std::vector<std::string> LibraryNames() const override {
        std::vector<std::string> names;
        // Names come in list order, and duplicates are kept.
        for (const auto& library : libraries) names.push_back(library.first);
        return names;
    }
};
