// The champion memory card (what the archive taught per champion and mode) and the duo synergy
// card (the allies the player wins most and least with).
import { useMemo, useState } from "react";
import { communityChannelOf } from "../archive/channels";
import type { MatchRecord } from "../archive/recordTypes";
import { keystoneNameById } from "../data/runeIds";
import type { LearnedBuilds, LearnedChampion } from "../builds/buildLearner";
import { recommendSlot } from "../builds/buildRecommendations";
import type { CommunityAggregate } from "../builds/communityAggregate";
import { itemDirectionsById } from "../builds/itemPatchDiff";
import { learnBuilds } from "../builds/learnBuilds";
import { Card, ChampionPortrait, Chip, Tabs } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championIdByName, championInfo } from "../data/champions/catalogue";
import type { GameModeKey } from "../data/gameModes";
import { useI18n } from "../i18n/I18nContext";
import { dominantMode } from "../personal/metrics";
import { itemName } from "../staticData/lookups";
import {
  duoSynergy,
  gamesStillNeeded,
  listedChampions,
  memoryModeOptions,
  MEMORY_MODE_LABELS,
  MEMORY_SETTLED_GAMES,
  type DuoEntry,
} from "../dashboard/memoryLogic";

const fill = (text: string, values: Record<string, string | number>) => fillTemplate(text, values, "keep");
const idOf = (champion: string) => championIdByName(champion) ?? champion.toLowerCase();
const itemLabel = (id: number) => itemName(id) ?? `#${id}`;

export type MemoryCommunity = CommunityAggregate & { mode?: string };

function MemoryRow({
  entry,
  memory,
  community,
}: {
  entry: LearnedChampion;
  memory: LearnedBuilds;
  community: MemoryCommunity | null;
}) {
  const { t } = useI18n();
  const keystone = recommendSlot(memory, entry.champion, "keystone", { community });
  const firstItem = recommendSlot(memory, entry.champion, "firstItem", { community });
  const keystoneId = keystone?.value ?? entry.keystones[0]?.value ?? null;
  const itemId = firstItem?.value ?? entry.firstItems[0]?.value ?? null;
  const timing = itemId !== null ? entry.timings.find((row) => row.itemId === itemId) : undefined;
  const gap =
    timing && timing.fastWinRate !== null && timing.slowWinRate !== null
      ? timing.fastWinRate - timing.slowWinRate
      : null;
  const confidence = entry.firstItems[0]?.confidence ?? entry.keystones[0]?.confidence ?? 0;
  const id = idOf(entry.champion);
  return (
    <li className="memory-row" data-champion={id}>
      <ChampionPortrait id={id} size="sm" />
      <strong>{championInfo(id).name}</strong>
      <span>{`${entry.games} ${t("memory.games")} · %${Math.round(entry.winRate * 100)}`}</span>
      {entry.games < MEMORY_SETTLED_GAMES ? (
        <Chip className="memory-learning">{t("memory.learning")}</Chip>
      ) : null}
      {keystoneId !== null ? (
        <Chip>{`${t("memory.keystone")} ${keystoneNameById(keystoneId) ?? `#${keystoneId}`}`}</Chip>
      ) : null}
      {keystone?.personalStyle ? (
        <Chip>{`${t("memory.yourStyle")} ${keystoneNameById(keystone.personalStyle.value) ?? ""} (${keystone.personalStyle.games})`}</Chip>
      ) : null}
      {firstItem?.personalStyle ? (
        <Chip>{`${t("memory.yourStyle")} ${itemLabel(firstItem.personalStyle.value)} (${firstItem.personalStyle.games})`}</Chip>
      ) : null}
      {itemId !== null ? (
        <Chip>{`${t("memory.firstItem")} ${itemLabel(itemId)}`}</Chip>
      ) : (
        <Chip className="memory-pending">{t("memory.awaitingTimeline")}</Chip>
      )}
      {timing ? (
        <Chip className="memory-tempo">
          {`${t("memory.tempo")} ${fill(t("memory.tempoValue"), { min: Math.round(timing.medianMinute), n: timing.samples })}`}
          {gap !== null && Math.abs(gap) >= 0.05
            ? ` ${fill(t(gap > 0 ? "memory.tempoFast" : "memory.tempoSlow"), { pct: Math.round(Math.abs(gap) * 100) })}`
            : ""}
        </Chip>
      ) : null}
      <span className="memory-confidence" title={t("memory.confidence")}>
        <span style={{ width: `${Math.round(confidence * 100)}%` }} />
      </span>
    </li>
  );
}

export function ChampionMemoryCard({
  memory,
  records,
  activePatch,
  community,
}: {
  memory: LearnedBuilds;
  records: readonly MatchRecord[];
  activePatch: string | null;
  community: MemoryCommunity | null;
}) {
  const { t, locale } = useI18n();
  const options = useMemo(() => memoryModeOptions(records), [records]);
  const [chosen, setChosen] = useState<GameModeKey | null>(null);
  const dominant = useMemo<GameModeKey>(() => {
    const mode = dominantMode(records);
    return mode === "arena" ? "sr" : mode;
  }, [records]);
  const mode = chosen ?? dominant;
  const modeMemory = useMemo(
    () =>
      mode === "sr" || records.length === 0
        ? memory
        : learnBuilds(records, {
            currentPatch: activePatch ?? memory.patch,
            gameMode: mode,
            itemChanges: itemDirectionsById(),
          }),
    [mode, records, memory, activePatch],
  );
  const listed = listedChampions(modeMemory.byChampion);
  const pool = community && community.mode === communityChannelOf(mode) ? (community.totalRows ?? 0) : 0;
  const grouping = new Intl.NumberFormat(locale === "en" ? "en-US" : locale);
  return (
    <Card as="section" className="home-card champion-memory" data-testid="champion-memory" data-mode={mode}>
      <header>
        <h3>{t("memory.title")}</h3>
        <Tabs
          look="segmented"
          size="sm"
          label={t("memory.title")}
          items={options.map((option) => ({ id: option, label: t(MEMORY_MODE_LABELS[option]) }))}
          value={mode}
          onChange={setChosen}
        />
        {pool > 0 ? <Chip>{fill(t("memory.pool"), { n: grouping.format(pool) })}</Chip> : null}
        <span className="muted-text">{`${modeMemory.learnedGames} ${t("memory.analysed")}`}</span>
      </header>
      {listed.length === 0 ? (
        <p className="memory-empty muted-text">
          {`${t(MEMORY_MODE_LABELS[mode])} ${t("memory.emptyPrefix")} ${gamesStillNeeded(modeMemory.byChampion)} ${t("memory.emptySuffix")}`}
          {modeMemory.learnedGames > 0
            ? ` ${modeMemory.learnedGames} ${t("memory.analysed")} — ${t("memory.needSameChamp")}`
            : ""}
        </p>
      ) : (
        <ul>
          {listed.map((entry) => (
            <MemoryRow key={entry.champion} entry={entry} memory={modeMemory} community={community} />
          ))}
        </ul>
      )}
      <p className="muted-text">{t("memory.foot")}</p>
    </Card>
  );
}

function DuoRow({ entry }: { entry: DuoEntry }) {
  const { t } = useI18n();
  const id = championIdByName(entry.champion);
  const delta = Math.round(entry.deltaVsOverall);
  return (
    <li className="duo-row">
      {id ? (
        <ChampionPortrait id={id} size="sm" />
      ) : (
        <span className="duo-initials">{entry.champion.slice(0, 2)}</span>
      )}
      <strong>{id ? championInfo(id).name : entry.champion}</strong>
      <span className="duo-record">
        {fill(t("duo.record"), { wr: Math.round(entry.winRate * 100), games: entry.games })}
      </span>
      <span className="duo-delta">{`${delta > 0 ? "+" : ""}${delta}`}</span>
    </li>
  );
}

export function DuoSynergyCard({
  records,
  gameMode = "sr",
}: {
  records: readonly MatchRecord[];
  gameMode?: string;
}) {
  const { t } = useI18n();
  const result = useMemo(() => duoSynergy(records, { gameMode }), [records, gameMode]);
  if (!result) return null;
  return (
    <Card as="section" className="home-card duo-synergy" data-testid="duo-synergy">
      <header>
        <h3>{t("duo.title")}</h3>
        <span className="muted-text">{fill(t("duo.window"), { games: result.games })}</span>
        <p className="muted-text">{t("duo.hint")}</p>
      </header>
      <div className="duo-columns">
        <div>
          <h4>{t("duo.best")}</h4>
          <ul>
            {result.best.map((entry) => (
              <DuoRow key={entry.champion} entry={entry} />
            ))}
          </ul>
        </div>
        <div>
          <h4>{t("duo.worst")}</h4>
          <ul>
            {result.worst.map((entry) => (
              <DuoRow key={entry.champion} entry={entry} />
            ))}
          </ul>
        </div>
      </div>
      <p className="muted-text">{fill(t("duo.baseline"), { wr: Math.round(result.overallWinRate * 100) })}</p>
    </Card>
  );
}
