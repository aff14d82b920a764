#pragma once
// A local wall-clock date and time, as the device shows it.
#include <cstdint>

namespace engine::platform {

struct LocalDateTime {
  int year = 2000;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59

  // A real calendar date with an in-range time of day.
  bool isValid() const;
  // Seconds since 1970-01-01 00:00:00 on the same wall clock; the difference
  // of two values is the time between them (time-zone changes aside).
  std::int64_t serialSeconds() const;
  static LocalDateTime fromSerialSeconds(std::int64_t seconds);
  static int daysInMonth(int year, int month);

  bool operator==(const LocalDateTime&) const = default;
};

}  // namespace engine::platform
