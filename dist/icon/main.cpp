// tramble-icon OUTDIR APPID: draws the game's icon into OUTDIR as the icon
// theme lays it out: hicolor/NxN/apps/APPID.png in the usual sizes and
// hicolor/scalable/apps/APPID.svg.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "IconArt.h"
#include "IconRaster.h"
#include "IconSvg.h"

// Renders one set of shapes and one tile to every size and to the SVG, so the images can't differ
// in content. The PNGs are written first, and the first failure ends the run with 1, leaving the
// files already written in place; a wrong argument count gives 2.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tramble-icon OUTDIR APPID\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = fs::path(argv[1]) / "hicolor";
  const std::string id = argv[2];
  const auto shapes = IconArt::Shapes();
  const IconShape tile = IconArt::Tile();
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const fs::path dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    fs::create_directories(dir);
    if (!IconRaster::Render(shapes, tile, size).writePng((dir / (id + ".png")).string())) {
      std::fprintf(stderr, "tramble-icon: cannot write %s\n", (dir / (id + ".png")).c_str());
      return 1;
    }
  }
  const fs::path svgDir = out / "scalable" / "apps";
  fs::create_directories(svgDir);
  std::ofstream svg(svgDir / (id + ".svg"));
  svg << IconSvg::Document(shapes, tile);
  // A stream that failed to open stays failed through the insertion, so this test also catches a
  // failed open.
  if (!svg) {
    std::fprintf(stderr, "tramble-icon: cannot write the SVG icon\n");
    return 1;
  }
  return 0;
}
