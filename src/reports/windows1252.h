// The report file is single-byte text in the Western European code page, the
// one its readers expect; the program's own texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace reports {

// UTF-8 text as Windows-1252 bytes. A character the code page has no byte for,
// and any byte that is not valid UTF-8, becomes '?'; `complete` says whether
// every character had its byte.
std::string ToWindows1252(std::string_view utf8, bool* complete = nullptr);

// Windows-1252 bytes as UTF-8.
std::string FromWindows1252(std::string_view bytes);

// Upper case of the code page's letters (a to z, the accented ones, and the
// few whose capital sits in the 0x80 row); other bytes unchanged.
std::string UpperWindows1252(std::string_view bytes);

} // namespace reports
