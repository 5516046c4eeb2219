#pragma once
// The plain text of an HTML fragment, as the descriptions and conditions of VORNAK's test
// packages arrive.
#include <string>
#include <string_view>

// Only what lies between "<body>" and "</body>" (each when present), read as a browser reads
// the text of a page: tags, comments and declarations dropped (a "<" or ">" that starts or ends
// none is text), "<p>" after the first three characters as CR LF, character references (named,
// decimal and hexadecimal) decoded; an "&" that starts no reference stays as written.
std::string ExtractHtmlBody(std::string_view html);
