// The ban-phase card of the draft room: a searchable ban tier list, measured counters to the
// intended pick, the player's own threats and the engine's suggested bans, each one click away.
import { useMemo, useState } from "react";
import { ChampionPortrait } from "../components/ui";
import { championName, type Role } from "../data/champions/catalogue";
import { gamePatchLabel } from "../data/gamePatch";
import type { MatchupTable } from "../evidence/matchupTable";
import { useI18n } from "../i18n/I18nContext";
import {
  availableSuggestions,
  countersToIntended,
  searchSuggestions,
  suggestionGrid,
  threatRows,
  tierList,
  type BanSuggestion,
  type PersonalThreatRow,
} from "../champSelect/banLists";
import { useBanFlow } from "../champSelect/useBanFlow";
import { BanCounters } from "./BanCounters";
import { BanGrid } from "./BanGrid";
import { BanTierList } from "./BanTierList";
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

export function BanPanel(props: BanPanelProps) {
  const { t, locale } = useI18n();
  const { suggestions, playerRole, intendedChampion, allyBans, enemyBans, yourTurn } = props;
  const [query, setQuery] = useState("");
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
  const counters = countersToIntended(available, intendedChampion, playerRole, props.matchupTable);
  const threats = threatRows(props.personalThreats).filter((row) => row.champion !== intendedChampion);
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
      <BanTierList tiers={tierList(searched)} flow={flow} matchupTable={props.matchupTable} />
      <BanCounters intendedChampion={intendedChampion} counters={counters} threats={threats} flow={flow} />
      <BanGrid grid={suggestionGrid(searched)} flow={flow} />
      <footer className="ban-panel-footer muted-text">
        <span>{footer}</span>
        {props.banMessage ? <span className="ban-message">{props.banMessage}</span> : null}
        <span>{t("ban.compliance")}</span>
      </footer>
    </section>
  );
}
