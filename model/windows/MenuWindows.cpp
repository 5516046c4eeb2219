/*
 * Builds menu bars and menu items as windows of their kind, filling only the named window fields.
 * A menu gets its identifiers, tag and the initial style. An item also gets a caption, its menu
 * flags as the style word, an extended style and a tab number.
 */
#include "model/windows/MenuWindows.h"

CMenuKav::CMenuKav(const std::string& id, int numId, int guiId, const std::string& tag)
    : CWindowKav(kWndMenu, {.id = id, .numId = numId, .guiId = guiId, .tag = tag, .style = kInitialStyle}) {}

CMenuItemKav::CMenuItemKav(const std::string& id, int numId, int guiId, const std::string& tag,
                           const std::string& caption, std::uint32_t flags, std::uint32_t exStyle, int tabNr)
    : CWindowKav(kWndMenuItem, {.id = id,
                                .numId = numId,
                                .guiId = guiId,
                                .tag = tag,
                                .caption = caption,
                                .style = flags,
                                .exStyle = exStyle,
                                .tabNr = tabNr}) {}
