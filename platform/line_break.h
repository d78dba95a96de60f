#pragma once
// Where a text's lines break in a box of a given width, for every back end alike: Latin
// words stay whole and break at spaces; Japanese breaks between any two characters except
// where the usual rules (kinsoku) forbid it: no line starts with a closing mark, a stop or
// a small kana, and no line ends with an opening bracket. A newline always breaks.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace escape {

// The width of a piece of text as the back end's font sets it, in the units of maxWidth.
using TextWidth = std::function<float(std::string_view)>;

// The lines of `utf8`, each no wider than `maxWidth` unless one word alone is wider. A
// maxWidth of 0 or less breaks at newlines only.
std::vector<std::string> BreakLines(std::string_view utf8, float maxWidth, const TextWidth& width);

// The kinsoku classes of one character, given as its UTF-8 bytes.
bool MayNotStartLine(std::string_view character);
bool MayNotEndLine(std::string_view character);

}  // namespace escape
