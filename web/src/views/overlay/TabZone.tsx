// The item-value strip beside the hold-scoreboard panel: team totals on the header line and each
// lane's difference on its scoreboard row.
import type { GameHudSettings, LiveRoster } from "../../api/fallbacks";
import { useI18n } from "../../i18n/I18nContext";
import { teamSide } from "../../hud/objectiveTimers";
import type { OverlayPrefs } from "../../sharedRecords/overlayPrefs";
import { stripRows } from "./overlayGeometry";
import { LANE_ORDER, lanePlayer, playerValue, teamValues } from "./overlayValues";
import { localPlayer } from "./overlayZones";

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

/** Which team the game shows in the left column, and the colour that column takes. */
export function stripColumns(roster: LiveRoster, hud: GameHudSettings) {
  const local = localPlayer(roster);
  const localSide = local ? teamSide(local.team) : "blue";
  const localOnOrder = (local?.team ?? "").toUpperCase() === "ORDER";
  const left: "red" | "blue" = hud.mirrored_scoreboard && local && !localOnOrder ? "red" : "blue";
  const leftColour: "red" | "blue" = hud.relative_team_colors ? localSide : left;
  return { left, right: left === "blue" ? ("red" as const) : ("blue" as const), leftColour };
}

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
