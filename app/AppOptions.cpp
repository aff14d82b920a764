/*
 * Turns the argument list into an AppOptions in one pass from left to right, and holds the help
 * text. The three number parsers return an empty string on success or the finished message on
 * failure; ParseAppOptions() puts that in `error` and stops at the first fault. A caller must
 * therefore look at `error` first, since the other fields may be only partly filled. Options are
 * only recorded here, and settings are collected as plain NAME=VALUE texts in `sets`.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A headless run is at most a day of game time.
constexpr double kMaxSeconds = 24 * 60 * 60;
// 5,184,000, a day at 60 frames a second. It fits an int, so the narrowing cast in frames() loses
// nothing.
constexpr long long kMaxFrames = 24 * 60 * 60 * 60;

// std::from_chars skips no leading spaces and takes no '+', and no '-' for an unsigned Number.
// Comparing `end` refuses trailing text: "2x" parses as 2 but stops before the 'x'. In that case
// `out` has already been written although the result is false.
template <class Number>
bool whole(const std::string& s, Number& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// Finite, in range, and the whole text (no "inf", "nan" or "2x").
std::string seconds(const std::string& s, float& out) {
  double n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // std::from_chars accepts "inf" and "nan" for a double. NaN compares false with both limits, so
  // without isfinite() it would pass the range test.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(n) || n < 0 || n > kMaxSeconds)
    return "--seconds expects a number of seconds from 0 to 86400, not '" + s + "'";
  out = static_cast<float>(n);
  return {};
}

std::string frames(const std::string& s, int& out) {
  long long n = -1;
  if (!whole(s, n) || n < 0 || n > kMaxFrames)
    return "--frames expects a whole number of frames from 0 to " + std::to_string(kMaxFrames) + ", not '" + s + "'";
  out = static_cast<int>(n);
  return {};
}

// The range is the whole of 64 bits, so no limit is compared here: a larger number comes back from
// std::from_chars as an error, and "-1" fails because the type is unsigned.
std::string seed(const std::string& s, std::uint64_t& out) {
  if (!whole(s, out)) return "--seed expects a whole number from 0 to 18446744073709551615, not '" + s + "'";
  return {};
}

}  // namespace

// One literal with static storage, so the caller must not free it. It is not built from the
// parser: an option added to ParseAppOptions() has to be added here by hand.
const char* AppUsage() {
  return "usage: tramble [options]\n"
         "  --headless           run without a window (also when no display is found)\n"
         "  --autoplay           let the demo player swipe (headless demo run)\n"
         "  --seconds N          headless: run N seconds of game time, then report;\n"
         "                       in a window: close after N seconds\n"
         "  --frames N           headless: run N frames; with --screenshot: capture frame N\n"
         "  --seed S             seed of the random source (runs repeat exactly)\n"
         "  --screenshot FILE    render a frame to a PNG file and exit\n"
         "  --input STEPS        with --screenshot: presses and keys on the way, e.g.\n"
         "                       \"100:key:Escape,160:tap:240:400\" (frame:key:NAME, frame:tap:X:Y)\n"
         "  --race ROOM          join room ROOM on the room service (linkRoom), or create it,\n"
         "                       and race the first opponent in; headless, the report follows\n"
         "  --race-name NAME     the name the opponent sees (else the saved one)\n"
         "  --data-dir DIR       where the save store lives (same as --set dataDir=DIR)\n"
         "  --set NAME=VALUE     override a setting (see --list-settings)\n"
         "  --list-settings      print every setting with its value and exit\n"
         "  --quiet              no log on stderr\n"
         "  --verbose            also the developer's lines (parts not built yet, stand-ins)\n"
         "  --frame-report       print the boot figures (and in a window the frame times) at the end\n"
         "  --frame-trace FILE   in a window: write each frame's parts (update, draw, present) to FILE\n"
         "  --help               this text\n";
}

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Stays bound to the option's own element when value() moves `i` on, so later tests and
    // messages still see the option and not its value.
    const std::string& a = args[i];
    // Takes the next argument by advancing the loop's own index, so the loop does not read it
    // again as an option. It does not look at what it takes: in `--screenshot --quiet` the file
    // name becomes "--quiet". After the last argument it sets the error and the caller leaves the
    // loop.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        o.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless")
      o.headless = true;
    else if (a == "--autoplay")
      o.autoplay = true;
    else if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--list-settings")
      o.listSettings = true;
    else if (a == "--quiet")
      o.quiet = true;
    else if (a == "--frame-report")
      o.frameReport = true;
    else if (a == "--verbose")
      o.verbose = true;
    else if (a == "--seconds" || a == "--frames" || a == "--seed") {
      if (!value(v)) break;
      if (a == "--seconds")
        o.error = seconds(v, o.seconds);
      else if (a == "--frames")
        o.error = frames(v, o.frames);
      else
        o.error = seed(v, o.seed);
      if (!o.error.empty()) break;
      // The three options share this branch, so the old value is kept: in `--seed 5 --frames 10`
      // the second pass must not clear the flag. A refused seed has already left the loop above.
      o.seedGiven = o.seedGiven || a == "--seed";
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) break;
    } else if (a == "--frame-trace") {
      if (!value(o.frameTrace)) break;
    } else if (a == "--input") {
      if (!value(o.input)) break;
    } else if (a == "--race" || a == "--race-name") {
      if (!value(v)) break;
      // What the room service would strip anyway, refused here so the user sees it.
      if (v.empty() || v.size() > 24 || v.find_first_of(";\n\r\t") != std::string::npos) {
        o.error = a + " expects a name of 1 to 24 characters without ';', not '" + v + "'";
        break;
      }
      (a == "--race" ? o.race : o.raceName) = v;
    } else if (a == "--data-dir") {
      if (!value(v)) break;
      if (v.empty()) {
        o.error = "setting 'dataDir' (from --data-dir) must name a folder; leave it out for the default one";
        break;
      }
      // Joins the same list as --set, in command-line order: `--data-dir saves` is stored as
      // "dataDir=saves".
      o.sets.push_back("dataDir=" + v);
    } else if (a == "--set") {
      if (!value(v)) break;
      o.sets.push_back(v);
    } else if (a.rfind("--set=", 0) == 0) {
      // The joined form; 6 is the length of "--set=", so "--set=demoItem=magnet" stores
      // "demoItem=magnet".
      o.sets.push_back(a.substr(6));
    } else {
      // Options other than --set have no joined form, so "--seconds=5" ends up here too.
      o.error = "unknown option '" + a + "'";
      break;
    }
  }
  return o;
}
