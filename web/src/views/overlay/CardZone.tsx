// The general card: champion, level and clock, creep score, KDA, team and lane item value and
// the dragon state.
import type { LiveGameSnapshot } from "../../api/fallbacks";
import { championName } from "../../data/champions/catalogue";
import { liveChampionId } from "../../data/champions/liveChampion";
import { useI18n } from "../../i18n/I18nContext";
import { clockText, isAramMode } from "../../hud/objectiveTimers";
import type { OverlayPrefs } from "../../sharedRecords/overlayPrefs";
import { championSquareUrl } from "../../staticData/lookups";
import {
  dragonSummary,
  hasBothTeams,
  laneOpponent,
  playerValue,
  teamValues,
} from "../../overlayModel/overlayValues";
import { localPlayer, modeOf } from "../../overlayModel/overlayZones";

const signed = (value: number, digits = 0) =>
  `${value > 0 ? "+" : value < 0 ? "−" : "±"}${Math.abs(value).toFixed(digits)}`;
export const thousands = (gold: number) => `${(gold / 1000).toFixed(1)}k`;
const signedThousands = (gold: number) =>
  `${gold > 0 ? "+" : gold < 0 ? "−" : "±"}${thousands(Math.abs(gold))}`;

const known = (value: number | null | undefined): value is number => typeof value === "number";

// A figure coloured by which side it favours.
const Signed = ({ value, children }: { value: number; children: string }) => (
  <em data-sign={value > 0 ? "up" : value < 0 ? "down" : "even"}>{children}</em>
);

export function kdaRatio(kills: number, deaths: number, assists: number): string {
  return (deaths === 0 ? kills + assists : (kills + assists) / deaths).toFixed(1);
}

interface CardProps {
  snapshot: LiveGameSnapshot;
  prefs: OverlayPrefs;
  onGrip: () => void;
  onImage: () => void;
}

export function CardZone({ snapshot, prefs, onGrip, onImage }: CardProps) {
  const { t } = useI18n();
  const { overlay, roster, objectives } = snapshot;
  const clock = overlay.game_time ?? 0;
  const championId = liveChampionId(overlay);
  const local = localPlayer(roster);
  const opponent = local ? laneOpponent(roster, local) : null;
  const aram = isAramMode(modeOf(snapshot));
  const minutes = clock / 60;
  const showKda = prefs.kda && (known(overlay.kills) || known(overlay.deaths) || known(overlay.assists));
  const values = local && hasBothTeams(roster) ? teamValues(roster) : null;
  const dragons = prefs.objectives && !aram ? dragonSummary(objectives, clock) : null;
  return (
    <div className="lv-ov-card">
      <div className="lv-ov-card-head">
        {championId ? (
          <img
            src={championSquareUrl(championId)}
            alt=""
            width={22}
            height={22}
            onLoad={onImage}
            onError={onImage}
          />
        ) : null}
        <strong>{championId ? championName(championId) : (overlay.champion ?? "")}</strong>
        <span>
          {t("overlay.lvl")} {overlay.level ?? "–"} · {clockText(clock)}
        </span>
        <button
          type="button"
          className="lv-ov-grip"
          title={t("overlay.dragHint")}
          aria-label={t("overlay.dragHint")}
          onMouseDown={onGrip}
        >
          ⠿
        </button>
      </div>
      {prefs.cs ? (
        <div className="lv-ov-row" data-row="cs">
          <b>{t("overlay.cs")}</b> {overlay.cs ?? 0}
          {minutes > 0.05 ? (
            <span>
              {((overlay.cs ?? 0) / minutes).toFixed(1)} {t("overlay.csm")}
            </span>
          ) : null}
          {opponent && known(overlay.cs) ? (
            <Signed value={overlay.cs - (opponent.cs ?? 0)}>{signed(overlay.cs - (opponent.cs ?? 0))}</Signed>
          ) : null}
        </div>
      ) : null}
      {showKda ? (
        <div className="lv-ov-row" data-row="kda">
          <b>{t("overlay.kda")}</b> {overlay.kills ?? 0} / {overlay.deaths ?? 0} / {overlay.assists ?? 0}
          <em>{kdaRatio(overlay.kills ?? 0, overlay.deaths ?? 0, overlay.assists ?? 0)}</em>
        </div>
      ) : null}
      {values && local ? (
        <>
          <div className="lv-ov-row" data-row="team">
            <b>{t("overlay.goldTeam")}</b> {thousands(values.blue)} / {thousands(values.red)}
            <Signed value={values.diff}>{signedThousands(values.diff)}</Signed>
          </div>
          <div className="lv-ov-row" data-row="lane">
            <b>{t("overlay.goldLane")}</b> {thousands(playerValue(local))} /{" "}
            {thousands(playerValue(opponent))}
            <Signed value={playerValue(local) - playerValue(opponent)}>
              {signedThousands(playerValue(local) - playerValue(opponent))}
            </Signed>
          </div>
        </>
      ) : null}
      {dragons ? (
        <div className="lv-ov-row" data-row="dragon">
          <b>{t("overlay.dragon")}</b> {dragons.ally.count}
          {dragons.ally.letters ? ` ${dragons.ally.letters}` : ""} / {dragons.enemy.count}
          {dragons.enemy.letters ? ` ${dragons.enemy.letters}` : ""}
          <em>
            {dragons.elder
              ? t("overlay.elder")
              : dragons.nextIn === 0 || dragons.nextIn === null
                ? t("overlay.up")
                : clockText(dragons.nextIn)}
          </em>
        </div>
      ) : null}
    </div>
  );
}
