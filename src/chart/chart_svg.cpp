#include "chart/chart_svg.h"

#include "chart/background.h"
#include "chart/svg_canvas.h"
#include "chart/svg_font.h"

namespace numchart {

std::string ChartSvg(std::span<const DrawnText> draws, SvgFace face) {
  const SvgFont& font = ChartSvgFont();
  SvgCanvas canvas(font);
  DrawBackground(canvas);
  ReplayDraws(draws, canvas);

  const std::string width = std::to_string(kChartWidth), height = std::to_string(kChartHeight);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "\" height=\"" + height +
         "\" viewBox=\"0 0 " + width + ' ' + height + "\">\n";
  svg += "<title>numchart</title>\n";
  if (face == SvgFace::Inside) {
    svg += "<!--\nThe face ";
    svg += font.family;
    svg += " in this picture is Liberation Mono Bold, cut down to the printable ASCII characters and renamed.\n\n";
    svg += font.licence;
    svg += "-->\n";
    svg += "<style>@font-face{font-family:'";
    svg += font.family;
    svg += "';font-weight:bold;src:url(data:font/woff2;base64,";
    svg += font.woff2Base64;
    svg += ") format('woff2')}</style>\n";
  }
  svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#fff\"/>\n";
  svg += canvas.TakeElements();
  svg += "</svg>\n";
  return svg;
}

}  // namespace numchart
