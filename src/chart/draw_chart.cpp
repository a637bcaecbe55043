/*
 * Puts a chart's readings on a canvas in one fixed order. DrawChart sets the colours and passes
 * slots to the helpers, which look up each place and write the text there, while the grid, level
 * table and pyramid have drawing functions of their own. The font colour stays set on the canvas
 * between calls, so their order also decides the colours.
 */
#include "chart/draw_chart.h"

namespace numchart {

namespace {

void DrawSlot(Canvas& canvas, const ChartReadings& readings, Slot slot) {
  const std::optional<std::string>& text = readings[slot];
  if (!text) return;
  const SlotPlace& place = PlaceOf(slot);
  canvas.TextOut(place.x, place.y, *text);
}

void DrawSlots(Canvas& canvas, const ChartReadings& readings, std::initializer_list<Slot> slots) {
  for (Slot slot : slots) DrawSlot(canvas, readings, slot);
}

}  // namespace

void DrawChart(Canvas& canvas, const ChartReadings& readings) {
  canvas.SetFontColour(FontColour::WindowText);
  DrawSlot(canvas, readings, Slot::Date);
  canvas.SetFontColour(FontColour::Red);
  DrawSlot(canvas, readings, Slot::Time);
  canvas.SetFontColour(FontColour::Black);

  // In the order the Sheet is read, so that every output lists the texts
  // alike.
  DrawSlots(canvas, readings, {Slot::Personality, Slot::KarmicSum, Slot::Karma, Slot::OuterTarot, Slot::SoulTarot});
  // The grid turns red for some copies but hands the colour back black, which the slots after it
  // rely on.
  DrawDigitGrid(canvas, readings.grid);
  DrawSlots(canvas, readings, {Slot::Weekday, Slot::Zodiac, Slot::ZodiacElement});
  DrawLevelTable(canvas, readings.levels);
  DrawSlots(canvas, readings,
            {Slot::ChineseSign, Slot::ChineseElement, Slot::Tree, Slot::SaturnCross, Slot::AnnualVibration,
             Slot::Transformation, Slot::Cycle1, Slot::Cycle2, Slot::Cycle3, Slot::Cycle4, Slot::GrowthTarot,
             Slot::Childhood, Slot::GrowingUp, Slot::Bloom});
  DrawPyramid(canvas, readings.pyramid);
  DrawSlot(canvas, readings, Slot::Challenges);
  // The background has no labels for the name: each comes with its value.
  if (!HasName(readings)) return;
  // HasName looks at Slot::Name alone, so a label is written here even for a name slot that has no
  // text.
  for (Slot slot : kNameSlots) {
    const Point label = NameLabelAt(slot);
    canvas.TextOut(label.x, label.y, PlaceOf(slot).label);
    DrawSlot(canvas, readings, slot);
  }
}

}  // namespace numchart
