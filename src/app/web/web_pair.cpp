/*
 * Renders each person alone, then builds the pair's JSON, SVG and text from both readings and one
 * common set of shares.
 */
#include "app/web/web_pair.h"

#include "chart/pair_json.h"
#include "chart/pair_svg.h"
#include "chart/pair_text.h"

namespace numchart::web {

WebPairResult RenderPairForWeb(WebRenderRequest left, WebRenderRequest right) {
  WebPairResult result;
  WebRenderRequest* requests[2] = {&left, &right};
  for (int i = 0; i < 2; ++i) {
    // Only the readings JSON and the chart itself are wanted; single SVGs, sheets, draws and
    // places would go unused.
    requests[i]->wants = {false, SvgFace::Left, false, false, true, false, true};
    result.people[i] = RenderForWeb(*requests[i]);
  }
  const WebRenderResult& a = result.people[0];
  const WebRenderResult& b = result.people[1];
  // A refused name leaves chartReadings empty; the messages in people still reach the caller, with
  // drawn false.
  if (!a.chartReadings || !b.chartReadings) return result;
  result.drawn = true;
  const PairShares shares = SharesOf(*a.chartReadings, *b.chartReadings);
  result.pair = PairJson(a.readings, b.readings, shares);
  result.svg = PairSvg({a.drawn, *a.chartReadings, PersonTitle(left.name, left.day, left.month, left.year)},
                       {b.drawn, *b.chartReadings, PersonTitle(right.name, right.day, right.month, right.year)}, shares);
  result.text = PairText(*a.chartReadings, *b.chartReadings, shares);
  return result;
}

}  // namespace numchart::web
