#include "app/AppOptions.h"

#include <cstdlib>

namespace {
bool number(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0';
}
}  // namespace

const char* AppUsage() {
  return "usage: tramble [options]\n"
         "  --headless           run without a window (also when no display is found)\n"
         "  --autoplay           let the demo player swipe (headless demo run)\n"
         "  --seconds N          headless: run N seconds of game time, then report\n"
         "  --frames N           headless: run N frames; with --screenshot: capture frame N\n"
         "  --seed S             seed of the random source (runs repeat exactly)\n"
         "  --screenshot FILE    render a frame to a PNG file and exit\n"
         "  --input STEPS        with --screenshot: presses and keys on the way, e.g.\n"
         "                       \"100:key:Escape,160:tap:240:400\" (frame:key:NAME, frame:tap:X:Y)\n"
         "  --data-dir DIR       where the save store lives (same as --set dataDir=DIR)\n"
         "  --set NAME=VALUE     override a setting (see --list-settings)\n"
         "  --list-settings      print every setting with its value and exit\n"
         "  --quiet              no debug log on stderr\n"
         "  --help               this text\n";
}

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        o.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    double n = 0;
    if (a == "--headless") o.headless = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--list-settings") o.listSettings = true;
    else if (a == "--quiet") o.quiet = true;
    else if (a == "--seconds" || a == "--frames" || a == "--seed") {
      if (!value(v)) break;
      if (!number(v, n) || n < 0) {
        o.error = a + " expects a non-negative number, not '" + v + "'";
        break;
      }
      if (a == "--seconds") o.seconds = static_cast<float>(n);
      else if (a == "--frames") o.frames = static_cast<int>(n);
      else {
        o.seed = static_cast<std::uint64_t>(n);
        o.seedGiven = true;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) break;
    } else if (a == "--input") {
      if (!value(o.input)) break;
    } else if (a == "--data-dir") {
      if (!value(v)) break;
      o.sets.push_back("dataDir=" + v);
    } else if (a == "--set") {
      if (!value(v)) break;
      o.sets.push_back(v);
    } else if (a.rfind("--set=", 0) == 0) {
      o.sets.push_back(a.substr(6));
    } else {
      o.error = "unknown option '" + a + "'";
      break;
    }
  }
  return o;
}
