#pragma once
// Text is kept as bytes in the player's code page: 874 for Thai, 950 (Big5)
// for the older Chinese texts. Literals are written in UTF-8 in the source
// and turned into code-page bytes once, with cp874("...") or cp950("...").
// Rendering and the window toolkit convert to Unicode at the last moment.
#include <string>
#include <string_view>

// Code page 874 bytes from UTF-8; a character the code page lacks becomes '?'.
std::string Utf8ToCp874(std::string_view utf8);
std::string Cp874ToUtf8(std::string_view cp874);
std::string Utf8ToCp950(std::string_view utf8);
std::string Cp950ToUtf8(std::string_view cp950);
// GB2312 (EUC-CN) bytes, for the simplified-Chinese tables.
std::string Utf8ToGb2312(std::string_view utf8);
std::string Gb2312ToUtf8(std::string_view gb);

// Converted once per literal: the returned reference stays valid for the
// program's life.
const std::string& cp874(const char* utf8Literal);
const std::string& cp950(const char* utf8Literal);
