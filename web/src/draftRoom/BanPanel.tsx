// The ban-phase card of the draft room: a searchable ban tier list, measured counters to the
// intended pick, the player's own threats and the engine's suggested bans, each one click away.
import { useMemo, useState, type ReactNode } from "react";
import { ChampionPortrait } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championName, type Role } from "../data/champions/catalogue";
import { gamePatchLabel } from "../data/gamePatch";
import type { MatchupTable } from "../evidence/matchupTable";
import { useI18n } from "../i18n/I18nContext";
import { splashArtUrl } from "../staticData/lookups";
import {
  availableSuggestions,
  countersToIntended,
  matchupStrips,
  roleOfLaneFocus,
  searchSuggestions,
  suggestionGrid,
  threatRows,
  tierList,
  tierRowFigures,
  type BanSuggestion,
  type MatchupRow,
  type PersonalThreatRow,
} from "../champSelect/banLists";
import { useBanFlow } from "../champSelect/useBanFlow";
import "./banPanel.css";

export interface BanPanelProps {
  suggestions: readonly BanSuggestion[];
  playerRole: Role;
  intendedChampion: string | null;
  allyBans: readonly string[];
  enemyBans: readonly string[];
  yourTurn: boolean;
  personalThreats: readonly PersonalThreatRow[];
  onHover?: ((champion: string) => Promise<unknown>) | null;
  onBan?: ((champion: string) => Promise<unknown>) | null;
  banBusy?: boolean;
  banMessage?: string | null;
  resetKey?: string | number | null;
  currentPatch?: string | null;
  matchupTable?: MatchupTable | null;
}

const percent = (rate: number) => `${Math.round(rate * 100)}%`;

function MatchupStrip({ label, rows }: { label: string; rows: readonly MatchupRow[] }) {
  if (rows.length === 0) return null;
  return (
    <div className="ban-strip">
      <span className="ban-strip-label">{label}</span>
      {rows.map((row) => (
        <span
          key={row.champion}
          className="ban-strip-entry"
          title={`${championName(row.champion)} · ${percent(row.winRate)} · ${row.games}`}
        >
          <ChampionPortrait id={row.champion} size="sm" />
          {percent(row.winRate)}
        </span>
      ))}
    </div>
  );
}

export function BanPanel(props: BanPanelProps) {
  const { t, locale } = useI18n();
  const { suggestions, playerRole, intendedChampion, allyBans, enemyBans, yourTurn } = props;
  const [query, setQuery] = useState("");
  const [tipFor, setTipFor] = useState<string | null>(null);
  const bans = useMemo(() => [...allyBans, ...enemyBans], [allyBans, enemyBans]);
  const flow = useBanFlow({
    onHover: props.onHover,
    onBan: props.onBan,
    yourTurn,
    banBusy: props.banBusy === true,
    bans,
    resetKey: props.resetKey,
  });

  const available = useMemo(
    () => availableSuggestions(suggestions, bans, intendedChampion),
    [suggestions, bans, intendedChampion],
  );
  const searched = useMemo(() => searchSuggestions(available, query, locale), [available, query, locale]);
  const tiers = tierList(searched);
  const grid = suggestionGrid(searched);
  const counters = countersToIntended(available, intendedChampion, playerRole, props.matchupTable);
  const threats = threatRows(props.personalThreats).filter((row) => row.champion !== intendedChampion);
  const sample = (n: number) => fillTemplate(t("banPanel.sample"), { n }, "keep");

  const banButton = (champion: string, content: ReactNode, title?: string) => (
    <button
      key={champion}
      type="button"
      className="ban-action"
      disabled={!flow.canBan}
      title={title}
      data-champion={champion}
      onClick={() => void flow.ban(champion)}
    >
      {content}
    </button>
  );

  const roleLabel = (entry: BanSuggestion) => {
    const role = roleOfLaneFocus(entry.laneFocus);
    return role ? t(`role.${role}`) : t("banPanel.metaOnly");
  };

  const footer = flow.canBan ? t("banPanel.oneClick") : yourTurn ? t("ban.clientOnly") : t("ban.waitTurn");

  return (
    <section className="ban-panel" data-testid="ban-panel" data-your-turn={yourTurn ? "true" : "false"}>
      <header className="ban-panel-header">
        <h2>{yourTurn ? t("ban.panel.live") : t("ban.panel.title")}</h2>
        {intendedChampion ? <span className="ban-intent">{championName(intendedChampion)}</span> : null}
        <span className="ban-role-chip">{t(`role.${playerRole}`)}</span>
        {props.currentPatch ? <span className="ban-patch">{gamePatchLabel(props.currentPatch)}</span> : null}
      </header>
      {bans.length > 0 ? (
        <div className="ban-live-strip" aria-label={t("ban.actual")}>
          <span>{t("ban.actual")}</span>
          {bans.map((champion, index) => (
            <ChampionPortrait key={`${champion}-${index}`} id={champion} size="sm" />
          ))}
        </div>
      ) : null}
      <input
        type="search"
        className="ban-search"
        aria-label={t("banPanel.search")}
        placeholder={t("banPanel.search")}
        value={query}
        onChange={(event) => setQuery(event.target.value)}
      />
      <ol className="ban-tier-list" data-testid="ban-tier-list">
        {tiers.length === 0 ? <li className="muted-text">{t("banPanel.noResults")}</li> : null}
        {tiers.map((entry) => {
          const figures = tierRowFigures(entry);
          const strips = tipFor === entry.champion ? matchupStrips(entry, props.matchupTable) : null;
          return (
            <li
              key={entry.champion}
              className="ban-tier-row"
              data-champion={entry.champion}
              onMouseEnter={() => setTipFor(entry.champion)}
              onMouseLeave={() => setTipFor(null)}
              onFocus={() => setTipFor(entry.champion)}
              onBlur={() => setTipFor(null)}
            >
              {banButton(
                entry.champion,
                <>
                  <ChampionPortrait id={entry.champion} size="sm" />
                  <span className="ban-tier-name">{championName(entry.champion)}</span>
                  <span className="ban-tier-sub muted-text">
                    {figures.sample !== null ? sample(figures.sample) : roleLabel(entry)}
                  </span>
                  <span className="ban-tier-value">
                    {figures.banRatePercent !== null
                      ? `${t("banPanel.banRate")} ${figures.banRatePercent}%`
                      : `${t("banPanel.strength")} ${figures.strength}`}
                  </span>
                </>,
              )}
              {strips ? (
                <div className="ban-tooltip" role="tooltip">
                  <strong>{championName(entry.champion)}</strong> · {roleLabel(entry)}
                  <div>
                    {t("banPanel.strength")} {figures.strength}
                  </div>
                  {figures.banRatePercent !== null && figures.sample !== null ? (
                    <div>
                      {t("banPanel.banRate")} {figures.banRatePercent}% · {sample(figures.sample)}
                    </div>
                  ) : null}
                  <ul>
                    {entry.reasons.slice(0, 3).map((reason) => (
                      <li key={reason}>{t(reason)}</li>
                    ))}
                  </ul>
                  <MatchupStrip label={t("banPanel.strongVs")} rows={strips.strong} />
                  <MatchupStrip label={t("banPanel.weakVs")} rows={strips.weak} />
                </div>
              ) : null}
            </li>
          );
        })}
      </ol>
      {counters.length > 0 && intendedChampion ? (
        <div className="ban-counters" data-testid="ban-counters">
          <h3>
            {fillTemplate(t("banPanel.counters"), { champion: championName(intendedChampion) }, "keep")}
          </h3>
          <p className="muted-text">{t("banPanel.countersNote")}</p>
          {counters.map((row) =>
            banButton(
              row.champion,
              <>
                <ChampionPortrait id={row.champion} size="sm" />
                <span>{championName(row.champion)}</span>
                <span>{sample(row.games)}</span>
                <span>
                  {t("banPanel.vsIntent")} {percent(row.winRate)}
                </span>
              </>,
            ),
          )}
        </div>
      ) : null}
      {threats.length > 0 ? (
        <div className="ban-threats" data-testid="ban-threats">
          {threats.map((row) =>
            banButton(
              row.champion,
              <ChampionPortrait id={row.champion} size="sm" />,
              `${row.name} · ${sample(row.games)}`,
            ),
          )}
        </div>
      ) : null}
      <div className="ban-grid" data-testid="ban-grid">
        {grid.length === 0 ? <p className="muted-text">{t("ban.empty.body")}</p> : null}
        {grid.map((entry, index) => {
          const reasons = [...new Set(entry.reasons)].slice(0, 2).map((reason) => t(reason));
          const score = Math.round(entry.score);
          return (
            <article
              key={entry.champion}
              className={index === 0 ? "ban-card ban-card-first" : "ban-card"}
              data-champion={entry.champion}
              style={{ backgroundImage: `url("${splashArtUrl(entry.champion)}")` }}
            >
              <span className="ban-card-rank">{index + 1}</span>
              <span
                className="ban-card-score"
                title={fillTemplate(t("ban.decision.score"), { score }, "keep")}
              >
                {score}
              </span>
              <strong className="ban-card-name">{championName(entry.champion)}</strong>
              <span className="ban-card-reasons">{reasons.join(" · ")}</span>
              {banButton(
                entry.champion,
                flow.busyChampion === entry.champion ? `${t("banPanel.ban")}…` : t("banPanel.ban"),
              )}
            </article>
          );
        })}
      </div>
      <footer className="ban-panel-footer muted-text">
        <span>{footer}</span>
        {props.banMessage ? <span className="ban-message">{props.banMessage}</span> : null}
        <span>{t("ban.compliance")}</span>
      </footer>
    </section>
  );
}
