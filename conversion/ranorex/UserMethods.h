#pragma once
// The C# methods of a Ranorex user code file by name, and the calls between them. Which methods
// a method calls is found in one pass over its text, whatever the number of methods: a chain of
// thousands of methods calling each other is followed in time linear in its length.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class UserMethods {
public:
    void Clear();
    // The method's text, replacing any it had.
    void Set(const std::string& name, std::string text);
    // Empty for a method not known.
    const std::string& TextOf(const std::string& name) const;
    const std::map<std::string, std::string>& All() const { return texts_; }

    // The methods that the method's text calls, other than itself and those written always, in
    // the order of their first call; a call is the name, not preceded by a letter, digit or "_",
    // then spaces and "(".
    std::vector<const std::string*> CalledBy(const std::string& method) const;

    // The methods that every user code file holds, whether called or not.
    static bool IsWrittenAlways(const std::string& method) { return method == "Init" || method == "Private"; }

private:
    std::map<std::string, std::string> texts_;
    // Each name (a view of its key in texts_) to that key.
    std::unordered_map<std::string_view, const std::string*> names_;
    // The lengths that names have, ascending.
    std::vector<std::size_t> nameLengths_;
};

// The methods one user code file holds, each once, in the order they joined.
class UserMethodList {
public:
    // False when the method is in the list already.
    bool Add(const std::string& method);
    const std::vector<const std::string*>& InOrder() const { return order_; }

private:
    std::unordered_set<std::string> held_;
    // Into held_, whose entries do not move.
    std::vector<const std::string*> order_;
};
