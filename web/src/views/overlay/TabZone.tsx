// The item-value strip beside the hold-scoreboard panel: team totals on the header line and each
// lane's difference on its scoreboard row.
import type { GameHudSettings, LiveRoster } from "../../api/fallbacks";
import { useI18n } from "../../i18n/I18nContext";
import type { OverlayPrefs } from "../../sharedRecords/overlayPrefs";
import { stripColumns, stripRows } from "../../overlayModel/overlayGeometry";
import { LANE_ORDER, lanePlayer, playerValue, teamValues } from "../../overlayModel/overlayValues";

const NUMBER = new Intl.NumberFormat("en-US", { maximumFractionDigits: 0 });
const grouped = (value: number) => NUMBER.format(Math.round(value));
const signedGrouped = (value: number) =>
  `${value > 0 ? "+" : value < 0 ? "−" : "±"}${grouped(Math.abs(value))}`;

export const LANE_KEYS: Readonly<Record<(typeof LANE_ORDER)[number], string>> = {
  TOP: "overlay.lane.top",
  JUNGLE: "overlay.lane.jg",
  MIDDLE: "overlay.lane.mid",
  BOTTOM: "overlay.lane.bot",
  UTILITY: "overlay.lane.sup",
};

interface TabProps {
  roster: LiveRoster;
  hud: GameHudSettings;
  prefs: OverlayPrefs;
  height: number;
}

export function TabZone({ roster, hud, prefs, height }: TabProps) {
  const { t } = useI18n();
  const rows = stripRows(height, prefs);
  const { left, right, leftColour } = stripColumns(roster, hud);
  const totals = teamValues(roster);
  const total = (side: "red" | "blue") => (side === "blue" ? totals.blue : totals.red);
  return (
    <div className="lv-ov-tab" data-left={left} data-left-colour={leftColour} style={{ height }}>
      <div className="lv-ov-tab-head" style={{ top: rows.header }}>
        <span title={t("overlay.goldTeam")}>{grouped(total(left))}</span>
        <em data-sign={Math.sign(total(left) - total(right))}>{signedGrouped(total(left) - total(right))}</em>
        <span>{grouped(total(right))}</span>
      </div>
      {LANE_ORDER.map((lane, index) => {
        const diff =
          playerValue(lanePlayer(roster, left, lane)) - playerValue(lanePlayer(roster, right, lane));
        return (
          <div
            key={lane}
            className="lv-ov-tab-row"
            data-lane={lane}
            data-sign={Math.sign(diff)}
            style={{ top: rows.firstRow + index * rows.pitch }}
            title={t(LANE_KEYS[lane])}
          >
            {signedGrouped(diff)}
          </div>
        );
      })}
    </div>
  );
}
