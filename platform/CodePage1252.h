#pragma once
// Windows code page 1252, the 8-bit text of the outside tools' scripts and of data files that
// come without a byte-order mark: Latin-1, except that 0x80 to 0x9F hold typographic characters
// (€, …, –, “ ”). The five bytes there that the code page leaves unassigned stand for
// themselves, as Windows reads them.

// The UTF-16 code unit that the byte stands for.
char16_t Windows1252Char(unsigned char byte);
// The byte that stands for the code unit, or -1 when the code page has none (a control
// character of 0x80 to 0x9F whose byte holds another character counts as none).
int Windows1252Byte(char16_t unit);
