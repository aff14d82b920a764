/*
 * Turns lists and numbers into the text the save store keeps and back again; fractions go through
 * WholeNumber as thousandths, so 1.5 is written as "1500".
 */
#include "game/progression/SaveFormat.h"

#include <cmath>
#include <limits>

#include "game/state/Modules.h"

std::vector<std::string> SaveFormat::Split(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t cut = text.find(';', start);
    // With no separator left, cut is npos and substr runs to the end, so empty text gives one
    // empty piece, not an empty list.
    pieces.push_back(text.substr(start, cut - start));
    if (cut == std::string::npos) return pieces;
    start = cut + 1;
  }
}

std::string SaveFormat::Join(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) text += ';';
    text += items[i];
  }
  return text;
}

std::string SaveFormat::WholeNumber(double value) {
  if (!std::isfinite(value)) return "0";
  double whole = std::nearbyint(value);  // the default rounding mode: halves to even
  // Kept just below the largest 64-bit integer, about 9.22e18, because casting a double outside
  // that range is undefined.
  constexpr double limit = 9.2e18;
  if (whole > limit) whole = limit;
  if (whole < -limit) whole = -limit;
  return std::to_string(static_cast<std::int64_t>(whole));
}

std::string SaveFormat::Thousandths(float value) { return WholeNumber(static_cast<double>(value) * 1000.0); }

float SaveFormat::ParseThousandths(const std::string& text) {
  if (!text.starts_with('-')) return static_cast<float>(Modules::IntParseFast(text)) / 1000.f;
  // The minus is taken out before the digit parser and put back afterwards: "-1500" gives -1.5.
  std::string digits;
  for (char c : text)
    if (c != '-') digits += c;
  return -static_cast<float>(Modules::IntParseFast(digits)) / 1000.f;
}

std::vector<int> SaveFormat::ParseTriple(const std::string& text) {
  std::vector<std::string> pieces = Split(text);
  std::vector<int> values(3, 0);
  for (std::size_t i = 0; i < 3 && i < pieces.size(); ++i) values[i] = Modules::IntParseFast(pieces[i]);
  return values;
}
