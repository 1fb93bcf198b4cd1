// The champions page: a searchable grid of every champion, filterable by lane, and the detail page
// of the one chosen.
import { useMemo, useState, useSyncExternalStore } from "react";
import type { LearnedBuilds } from "../builds/buildLearner";
import type { MatchupTable } from "../evidence/matchupTable";
import { ChampionPortrait, Input, SegmentedControl } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import {
  championCatalogue,
  championCatalogueRevision,
  subscribeChampionCatalogue,
  ROLE_ORDER,
  type Role,
} from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import type { MetaStatRow } from "../championFacts/championStats";
import { ChampionDetail } from "./ChampionDetail";
import { filterChampions } from "../championFacts/championQuery";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import type { ChampionStatsClient } from "./useChampionStats";
import "./champions.css";

export interface ChampionsViewProps {
  metaStats?: readonly MetaStatRow[];
  patchVersion: string;
  onOpenGuide?: () => void;
  synergyMeta?: SynergyAggregate | null;
  matchupMeta?: MatchupTable | null;
  learnedBuilds?: LearnedBuilds | null;
  client: ChampionStatsClient;
}

const NO_ROWS: readonly MetaStatRow[] = [];

export function ChampionsView(props: ChampionsViewProps) {
  const { t } = useI18n();
  const revision = useSyncExternalStore(subscribeChampionCatalogue, championCatalogueRevision);
  const [query, setQuery] = useState("");
  const [lane, setLane] = useState<Role | null>(null);
  const [open, setOpen] = useState<string | null>(null);
  // The catalogue's revision re-runs the filter when a downloaded champion list arrives.
  const champions = useMemo(() => filterChampions(championCatalogue(), query, lane), [query, lane, revision]); // eslint-disable-line react-hooks/exhaustive-deps

  if (open) {
    return (
      <ChampionDetail
        champion={open}
        metaStats={props.metaStats ?? NO_ROWS}
        patchVersion={props.patchVersion}
        onOpenGuide={props.onOpenGuide}
        synergyMeta={props.synergyMeta ?? null}
        matchupMeta={props.matchupMeta ?? null}
        learnedBuilds={props.learnedBuilds ?? null}
        client={props.client}
        onBack={() => setOpen(null)}
      />
    );
  }

  return (
    <section className="champions-page" data-testid="champions-page" data-page="champions">
      <header className="champions-head">
        <p className="muted-text">{t("champions.sub")}</p>
      </header>
      <div className="champions-toolbar">
        <Input
          type="search"
          className="champions-search"
          aria-label={t("champions.search")}
          placeholder={t("champions.search")}
          value={query}
          onChange={(event) => setQuery(event.target.value)}
        />
        <SegmentedControl
          className="champions-lanes"
          label={t("champions.lane")}
          items={[
            { id: "all", label: t("champions.allLanes") },
            ...ROLE_ORDER.map((role) => ({ id: role, label: t(`role.${role}`) })),
          ]}
          value={lane ?? "all"}
          onChange={(id) => setLane(id === "all" || id === lane ? null : (id as Role))}
        />
        <p className="champions-count muted-text" aria-live="polite">
          {fillTemplate(t("champions.count"), { n: champions.length }, "keep")}
        </p>
      </div>
      {champions.length === 0 ? (
        <p className="muted-text">{t("champions.noMatch")}</p>
      ) : (
        <ul className="champions-grid">
          {champions.map((champion) => (
            <li key={champion.id}>
              <button
                type="button"
                className="champions-card"
                data-champion={champion.id}
                title={champion.name}
                onClick={() => setOpen(champion.id)}
              >
                <ChampionPortrait id={champion.id} size="md" />
                <span className="champions-card-name">{champion.name}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
