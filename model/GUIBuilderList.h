#pragma once
// The GUI builder database: one list of the process that owns its builders (the predefined
// ones from the installation, then those of the open project). The builder editor keeps a
// second list of its own. Lookups take the first match in list order.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/GUIBuilder.h"
#include "platform/ObjectList.h"

class CGUIBuilderList : public OwningList<CGUIBuilder> {
public:
    // Deletes the user-defined builders and the user-defined classes of the predefined ones:
    // what the open project brought.
    void RemoveUserDefined();
    // One more than the largest GuiID, which counts as at least 1.
    int GetNextGuiID() const;
    // byUniqueId: the builder with that unique identifier (exact); else with that name
    // (without case).
    CGUIBuilder* FindBuilder(std::string_view key, bool byUniqueId) const;
    CGUIBuilder* FindByGuiID(int guiId) const;
    // The first class, over the builders in order, whose pattern matches the class name, with
    // its builder; false (both null) when none does.
    bool FindWindowClass(std::string_view className, CGUIBuilder*& builder, CWindowClass*& windowClass) const;
};

// CGUIBuilderList::FindWindowClass for the many windows of a capture, which repeat a few class
// names: each name is matched against the classes once, and found again by a hash lookup. The
// builders and their classes must not change while it is in use.
class WindowClassLookup {
public:
    explicit WindowClassLookup(const CGUIBuilderList& builders) : builders_(builders) {}

    bool FindWindowClass(std::string_view className, CGUIBuilder*& builder, CWindowClass*& windowClass);

private:
    struct Found {
        CGUIBuilder* builder;
        CWindowClass* windowClass;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    const CGUIBuilderList& builders_;
    // By the name as given: names that differ only in case are matched once each.
    std::unordered_map<std::string, Found, NameHash, std::equal_to<>> found_;
};

// The database of the process.
CGUIBuilderList& GetGuiBuilderDatabase();
