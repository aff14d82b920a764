#pragma once
// How values are written as text in the save store: whole numbers in
// decimal, fractions as signed thousandths, lists joined by ";".
#include <cstdint>
#include <string>
#include <vector>

class SaveFormat {
 public:
  // Every piece, empty ones included: "001;;003" is three codes.
  static std::vector<std::string> Split(const std::string& text);
  static std::string Join(const std::vector<std::string>& items);
  // Nearest whole number, halves to the even neighbour; exact for every
  // value a float holds (no detour through single precision).
  static std::string WholeNumber(double value);
  static std::string Thousandths(float value);
  static float ParseThousandths(const std::string& text);
  // The first three pieces of "a;b;c" through the digit parser; missing ones are 0.
  static std::vector<int> ParseTriple(const std::string& text);
};
