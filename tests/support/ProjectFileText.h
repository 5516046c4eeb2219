#pragma once
// The text of a small project file: the PROJECT element, whose header goes on from its Name
// attribute (attributes, then ">" and the elements inside it), and the top elements after it.
#include <string>

inline std::string ProjectFileText(const std::string& id, const std::string& name, const std::string& header,
                                   const std::string& elements) {
    return "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"" + id + "\" Name=\"" + name + "\"" + header + "</PROJECT>" +
           elements + "</KAVRO_DATA>";
}
