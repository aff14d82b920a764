/*
 * Writes the shapes as an SVG document in the order given, cutting them to the tile on the way.
 * Gradient definitions and drawn elements collect in separate streams during one pass, since the
 * definitions are placed ahead of the elements that refer to them.
 */
#include "IconSvg.h"

#include <sstream>

#include "IconArt.h"

namespace {

std::string Number(float v) {
  std::ostringstream s;
  // Five significant digits, not decimals: 123.456 becomes 123.46 and 512 stays 512.
  s.precision(5);
  s << v;
  return s.str();
}

std::string PolygonElement(const std::vector<std::array<float, 2>>& points) {
  std::ostringstream out;
  out << "<polygon points=\"";
  for (std::size_t i = 0; i < points.size(); ++i)
    out << (i ? " " : "") << Number(points[i][0]) << "," << Number(points[i][1]);
  // Closes the attribute but not the tag; Document appends the fill and the "/>".
  out << "\"";
  return out.str();
}

// The element of one shape cut to the tile, without its fill. Shapes are cut
// here rather than by an SVG clip path, which some icon renderers ignore.
std::string Element(const IconShape& s, const std::vector<std::array<float, 2>>& tile) {
  // A shape wholly within the tile keeps its own element; one that crosses the edge becomes a
  // polygon, whatever its kind.
  if (!s.Inside(tile)) return PolygonElement(s.ClippedOutline(tile));
  std::ostringstream out;
  switch (s.kind) {
    case IconShape::Kind::Polygon: return PolygonElement(s.points);
    case IconShape::Kind::Circle:
      out << "<circle cx=\"" << Number(s.x) << "\" cy=\"" << Number(s.y) << "\" r=\"" << Number(s.radius) << "\"";
      break;
    case IconShape::Kind::RoundedRect:
      out << "<rect x=\"" << Number(s.x) << "\" y=\"" << Number(s.y) << "\" width=\"" << Number(s.w) << "\" height=\""
          << Number(s.h) << "\" rx=\"" << Number(s.radius) << "\"";
      break;
  }
  return out.str();
}

// Full opacity is the SVG default, so the attribute is left out then.
std::string Opacity(float a) { return a < 1 ? " fill-opacity=\"" + Number(a) + "\"" : ""; }

}  // namespace

std::string IconSvg::Document(const std::vector<IconShape>& shapes, const IconShape& tile) {
  std::ostringstream defs, body;
  const auto clip = tile.Outline();
  int gradients = 0;
  for (const IconShape& s : shapes) {
    if (!s.HasGradient()) {
      body << "  " << Element(s, clip) << " fill=\"" << s.top.Svg() << "\"" << Opacity(s.top.a) << "/>\n";
      continue;
    }
    // Numbered from g1 in drawing order, so the same shapes give the same ids.
    const std::string id = "g" + std::to_string(++gradients);
    // User space units keep the gradient tied to design coordinates; relative to the bounding box
    // it would shift when a shape is cut.
    defs << "    <linearGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\""
         << Number(s.gradientFrom) << "\" x2=\"0\" y2=\"" << Number(s.gradientTo) << "\">\n"
         << "      <stop offset=\"0\" stop-color=\"" << s.top.Svg() << "\""
         << (s.top.a < 1 ? " stop-opacity=\"" + Number(s.top.a) + "\"" : "") << "/>\n"
         << "      <stop offset=\"1\" stop-color=\"" << s.bottom.Svg() << "\""
         << (s.bottom.a < 1 ? " stop-opacity=\"" + Number(s.bottom.a) + "\"" : "") << "/>\n"
         << "    </linearGradient>\n";
    // No opacity here, because the gradient's stops carry their own.
    body << "  " << Element(s, clip) << " fill=\"url(#" << id << ")\"/>\n";
  }
  const int side = static_cast<int>(IconArt::kSize);
  std::ostringstream doc;
  doc << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side << "\" viewBox=\"0 0 "
      << side << " " << side << "\">\n"
      << "  <title>Tramble</title>\n"
      << "  <defs>\n"
      << defs.str() << "  </defs>\n"
      << body.str() << "</svg>\n";
  return doc.str();
}
