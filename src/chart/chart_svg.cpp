/*
 * Builds an SVG document as one string. The head writes the opening tag and can embed the font,
 * the body replays recorded draws on an SvgCanvas above a white ground, and ChartSvg joins the two
 * and closes the root element. A caller that joins the parts itself must write that closing tag.
 */
#include "chart/chart_svg.h"

#include "chart/background.h"
#include "chart/svg_canvas.h"
#include "chart/svg_font.h"
#include "chart/xml_text.h"

namespace numchart {

std::string SvgDocumentHead(int width, int height, std::string_view title, SvgFace face) {
  const SvgFont& font = ChartSvgFont();
  const std::string w = std::to_string(width), h = std::to_string(height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + ' ' + h + "\">\n";
  svg += "<title>";
  AppendXmlText(svg, title);
  svg += "</title>\n";
  if (face == SvgFace::Inside) {
    svg += "<!--\nThe face ";
    svg += font.family;
    svg += " in this picture is Liberation Mono Bold, cut down to the printable ASCII characters and renamed.\n\n";
    // The licence lands inside an XML comment, where two hyphens in a row are not allowed, so its
    // text must hold none.
    svg += font.licence;
    svg += "-->\n";
    svg += "<style>@font-face{font-family:'";
    svg += font.family;
    svg += "';font-weight:bold;src:url(data:font/woff2;base64,";
    svg += font.woff2Base64;
    svg += ") format('woff2')}</style>\n";
  }
  return svg;
}

std::string ChartSvgBody(std::span<const DrawnText> draws) {
  SvgCanvas canvas(ChartSvgFont());
  DrawBackground(canvas);
  ReplayDraws(draws, canvas);
  // SVG paints in document order, so the white rectangle has to stand ahead of the canvas elements
  // or it would cover them.
  std::string body = "<rect width=\"" + std::to_string(kChartWidth) + "\" height=\"" + std::to_string(kChartHeight) +
                     "\" fill=\"#fff\"/>\n";
  body += canvas.TakeElements();
  return body;
}

std::string ChartSvg(std::span<const DrawnText> draws, SvgFace face) {
  return SvgDocumentHead(kChartWidth, kChartHeight, "numchart", face) + ChartSvgBody(draws) + "</svg>\n";
}

}  // namespace numchart
