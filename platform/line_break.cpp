#include "platform/line_break.h"

#include <algorithm>

namespace escape {

namespace {

// Closing brackets and quotes, stops and commas, marks, small kana and the long-vowel mark.
constexpr std::string_view kNoStart[] = {
    "。", "、", "，", "．", "」", "』", "）", "］", "｝", "】", "〉", "》", "〕", "！", "？", "：", "；", "・", "ー",
    "～", "…", "‥", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ゕ", "ゖ", "ァ", "ィ", "ゥ", "ェ",
    "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "ゝ", "ゞ", "ヽ", "ヾ", "々", ")", "]", "}", ",", ".", "!", "?",
    ":", ";", "%", "％"};
constexpr std::string_view kNoEnd[] = {"「", "『", "（", "［", "｛", "【", "〈", "《", "〔", "(", "[", "{"};

std::size_t CharLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Japanese and other wide characters may break on either side; narrow ones form words.
bool Wide(std::string_view c) { return c.size() >= 3; }

bool Space(std::string_view c) { return c == " " || c == "\t"; }

template <std::size_t N>
bool In(std::string_view c, const std::string_view (&set)[N]) {
  for (std::string_view s : set)
    if (s == c) return true;
  return false;
}

std::string TrimEnd(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// A paragraph as the pieces no break may fall inside: a word with the spaces after it, or
// one wide character, with the marks that may not start a line joined to the piece before
// and the openers that may not end one joined to the piece after.
std::vector<std::string> Pieces(std::string_view text) {
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
    chars.emplace_back(text.substr(i, n));
    i += n;
  }
  std::vector<std::string> pieces;
  enum { None, Blank, WideChar, WordChar } last = None;
  bool opener = false;  // the last character may not end a line
  for (const std::string& c : chars) {
    if (Space(c)) {
      if (pieces.empty()) pieces.emplace_back();
      pieces.back() += c;
      last = Blank;
      opener = false;
      continue;
    }
    bool wide = Wide(c);
    bool join = last != None && (opener || In(c, kNoStart) || (!wide && last == WordChar));
    if (join)
      pieces.back() += c;
    else
      pieces.push_back(c);
    last = wide ? WideChar : WordChar;
    opener = In(c, kNoEnd);
  }
  return pieces;
}

}  // namespace

bool MayNotStartLine(std::string_view character) { return In(character, kNoStart); }
bool MayNotEndLine(std::string_view character) { return In(character, kNoEnd); }

std::vector<std::string> BreakLines(std::string_view utf8, float maxWidth, const TextWidth& width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = utf8.find('\n', start);
    std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::string line;
    for (std::string& piece : Pieces(paragraph)) {
      std::string next = line + piece;
      if (!line.empty() && maxWidth > 0 && width(TrimEnd(next)) > maxWidth) {
        lines.push_back(TrimEnd(line));
        std::size_t lead = piece.find_first_not_of(" \t");
        line = lead == std::string::npos ? std::string() : piece.substr(lead);
      } else {
        line = std::move(next);
      }
    }
    lines.push_back(TrimEnd(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace escape
