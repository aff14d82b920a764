#pragma once

#include <string>
#include <vector>

namespace engine {

// Where the fonts live. Each role lists candidates, best first; the first that
// opens is used. The defaults are where Debian's font packages put them.
struct FontFiles {
  std::vector<std::string> latin{
      "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  std::vector<std::string> arabic{
      "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
      "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf",
  };
  // A collection with one face per region; the face is chosen by language.
  std::vector<std::string> cjk{
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
  };
  // Small font with Han, kana and Hangul, for machines without Noto CJK.
  std::vector<std::string> fallback{
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
      "/usr/share/fonts-droid-fallback/truetype/DroidSansFallback.ttf",
  };
  // Bold faces for titles and numbers: a heavy geometric face for the Latin
  // alphabets it covers, then bold Noto for the rest of each script.
  std::vector<std::string> displayLatin{
      "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",
      "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
  };
  std::vector<std::string> boldLatin{
      "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
  };
  std::vector<std::string> boldArabic{
      "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
      "/usr/share/fonts/truetype/noto/NotoKufiArabic-Bold.ttf",
  };
  std::vector<std::string> boldCjk{
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
  };
};

}  // namespace engine
