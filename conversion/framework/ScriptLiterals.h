#pragma once
// Texts and names as the script languages of the tools read them: the inside of a string
// literal, escaped by the language's rule so that the literal stands for the text exactly, and a
// name as an identifier. A line break that a
// language's literals cannot hold is left out, as the line breaks of step events are.
#include <string>
#include <string_view>

// Program parameters as a command line reads them: each line break (CR LF, CR or LF) is one blank.
std::string OneCommandLine(std::string_view parameters);
// VBScript and Visual Basic (UFT, TestPartner) and 4Test (SilkTest): each quote doubled, line
// breaks left out.
std::string EscapeDoubledQuotes(std::string_view text);
// A whole literal of VBScript and Visual Basic: the text escaped, in double quotes.
std::string VbLiteral(std::string_view text);
// TSL (WinRunner): backslash, quote, CR and LF written as \\, \", \r and \n.
std::string EscapeTslString(std::string_view text);
// A name as an identifier of a script (a test case, a function): unchanged when it is one, else
// mapped as texts are made into task names (identifier characters only, no leading digit).
std::string MakeScriptIdentifier(const std::string& name);
