#pragma once
// Where each tool's data lies in a window's tool data. SMURF's data is the one tool data that a
// UFT description lives beside: the description is then a child of it. Every reader and writer
// of a description finds it here, on a window or on a copy of its tool data.
#include <string>

class CXMLElement;

inline constexpr const char* kSmurfDataElement = "smurfData";
inline constexpr const char* kUftObjectElement = "qtpRep:Object";

// The element is SMURF's data (its name compared with case).
bool IsSmurfData(const CXMLElement* toolData);
// The UFT description in the tool data: the tool data itself, or its child beside SMURF's data;
// null when there is none, also when the tool data is another tool's (such as Ranorex's).
// Element names compare without case, as the repository import reads them.
CXMLElement* FindUftDescription(CXMLElement* toolData);
// The element that holds SMURF values in the tool data, made when there is none; the tool data
// becomes that element. A UFT description moves below new SMURF data, so that the two live side
// by side; any other tool's data takes the values as it is.
CXMLElement* SmurfDataOf(CXMLElement*& toolData);
// The tool data takes the window's name: the UFT description's "Name" wherever it lies, else a
// "Name" attribute of the tool data's own (as Ranorex's has). A rename names the window's tool
// data and every copy of it that is to replace it through here.
void NameToolData(CXMLElement* toolData, const std::string& name);
