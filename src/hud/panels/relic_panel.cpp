/*
 * Paints the title and then the rows from top to bottom, moving a running offset in unscaled units
 * and adding a heading wherever the kind of row changes.
 */
#include "hud/panels/relic_panel.h"

#include <algorithm>
#include <optional>

#include "hud/panels/panel_paint_kit.h"

namespace lv::hud {

void paint_relic_content(PanelBuffer& b, const HudFrame& frame, double scale) {
  const Scaled px{scale};
  const std::int32_t W = b.width;
  panel_text(b, {px(14), px(9), W - px(28), px(15)}, "ÖRS & AUGMENT", px(9.5), 600, TEXT_GREY);
  // Rows after the tenth are not drawn.
  const std::size_t rows = std::min<std::size_t>(frame.relic_rows.size(), 10);
  double t = 30.0;
  std::optional<bool> group;
  for (std::size_t i = 0; i < rows; ++i) {
    const NativeHudRelicRow& row = frame.relic_rows[i];
    // The empty optional equals neither kind, so the first row gets a heading too. With t at 30
    // the heading sits at 34, its label at 55, and the next row starts from 76.
    if (group != row.augment) {
      panel_text(b, {px(14), px(t + 4), W - px(28), px(14)}, row.augment ? "AUGMENT" : "ÖRS", px(8.5), 600, TEXT_GREY);
      t += 22;
      group = row.augment;
    }
    panel_text(b, {px(20), px(t + 3), W - px(34), px(17)}, row.label, px(10.5), 600,
               row.picked ? TEXT_SOFT_BLUE : TEXT_BRIGHT);
    t += 24;
  }
}

}  // namespace lv::hud
