// Creative builds: discoveries from the player's archive and the community pool, with the mined
// personal path on opening and one-click imports into the client.
import { useMemo, useState } from "react";
import { importItemSet, importRunePage } from "../api/imports";
import type { MatchRecord } from "../archive/recordTypes";
import {
  catalogueIdOf,
  communityCreativeRows,
  creativeRows,
  groupCreativeRows,
  type CreativeRow,
} from "../buildSets/creativeBuilds";
import { keystoneIdByName } from "../data/runeIds";
import type { LearnedBuilds } from "../builds/buildLearner";
import { annotateWithCommunity } from "../builds/buildDiscoveries";
import type { CommunityAggregate } from "../builds/communityAggregate";
import { fillTemplate } from "../i18n/fillTemplate";
import { championInfo } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { Button, Card, Chip, Tabs } from "../components/ui";
import { championKeyNumber, itemSetPayload, runePageFor } from "../loadout/itemSetPayload";
import { minePersonalBuild, type PersonalBuild } from "../personal/buildMiner";
import { isDesktopShell } from "../shell/presence";
import { itemName } from "../staticData/lookups";

const COMMUNITY_MIN_GAMES = 150;

// The engine's build sets load when the player first asks for an import.
const loadCreativeImports = () => import("../buildSets/creativeImports");

export interface CreativeMemory extends Pick<LearnedBuilds, "byChampion"> {
  patch: string | null;
  gameMode: string | null;
}

const itemLabel = (id: number | null) => (id === null ? "—" : (itemName(id) ?? `#${id}`));
const rowKey = (row: CreativeRow) => `${row.champion}|${row.role ?? ""}|${row.slot}|${row.itemId}`;

export function CreativeBuildsCard({
  memory,
  cloud,
  records,
  emptyState = null,
}: {
  memory: CreativeMemory | null;
  cloud: CommunityAggregate | null;
  records: readonly MatchRecord[];
  emptyState?: React.ReactNode;
}) {
  const { t } = useI18n();
  const rows = useMemo(() => {
    const personal = creativeRows(memory as LearnedBuilds | null);
    if (!cloud) return personal;
    const annotated = annotateWithCommunity(
      personal.map((row) => ({ ...row, champion: row.learnedAs })),
      cloud,
    ).map((row, at) => ({ ...row, champion: personal[at]!.champion }));
    return [...annotated, ...communityCreativeRows(cloud, annotated)];
  }, [memory, cloud]);
  const groups = groupCreativeRows(rows);
  const [tab, setTab] = useState(0);
  const [open, setOpen] = useState<string | null>(null);
  // Mined once per card lifetime and row: the archive does not change under an open card.
  const [mined] = useState(() => new Map<string, PersonalBuild | null>());
  const [busy, setBusy] = useState<string | null>(null);
  const [results, setResults] = useState<Record<string, string>>({});
  if (groups.length === 0) return <>{emptyState}</>;
  const group = groups[Math.min(tab, groups.length - 1)]!;
  const desktop = isDesktopShell();

  const minedFor = (row: CreativeRow): PersonalBuild | null => {
    if (row.source !== "personal" || !row.role || !memory) return null;
    const key = rowKey(row);
    if (!mined.has(key)) {
      const result = minePersonalBuild(records, {
        champion: row.learnedAs,
        role: row.role,
        currentPatch: memory.patch ?? "",
        gameMode: memory.gameMode ?? "sr",
        requireItemAt: { index: row.slot === "firstItem" ? 0 : 1, itemId: row.itemId },
      });
      mined.set(key, result.kind === "build" ? result : null);
    }
    return mined.get(key) ?? null;
  };

  const runImport = async (row: CreativeRow, kind: "runes" | "items") => {
    const key = `${row.champion}|${row.itemId}|${kind}`;
    setBusy(key);
    const report = (text: string) => setResults((current) => ({ ...current, [key]: text }));
    try {
      const { adaptBuildSet, bestRuneSetup, championBuildSets } = await loadCreativeImports();
      const id = catalogueIdOf(row.learnedAs);
      const sets = championBuildSets(row.learnedAs);
      if (kind === "runes") {
        const setup = bestRuneSetup(sets, memory as LearnedBuilds | null, id);
        const page = setup
          ? runePageFor(
              id,
              row.keystone ? { ...setup, keystone: row.keystone, importPrimaryPerkIds: undefined } : setup,
            )
          : null;
        if (!page) return report(t("import.err.runes"));
        const result = await importRunePage(page, "sr");
        report(result.ok ? t("creative.importOk") : result.message);
      } else {
        const championKey = championKeyNumber(id);
        const adapted = adaptBuildSet(sets[0], memory as LearnedBuilds | null, id);
        const path = minedFor(row)?.items;
        const built =
          championKey !== null && adapted
            ? itemSetPayload(id, championKey, adapted.build, adapted.skillOrder, null, {
                itemId: row.itemId,
                firstItemId: row.firstItemId ?? undefined,
                secondItemId: row.secondItemId ?? undefined,
                games: row.games,
                order: path,
              })
            : null;
        if (!built) return report(t("import.err.items"));
        const result = await importItemSet(built.payload, "sr");
        report(result.ok ? t("creative.importOk") : result.message);
      }
    } catch (error) {
      report(error instanceof Error ? error.message : String(error));
    } finally {
      setBusy(null);
    }
  };

  const showsCommunity = rows.some((row) => row.source === "community");
  return (
    <Card as="section" className="home-card creative-builds" data-testid="creative-builds">
      <header>
        <h3>{t("creative.title")}</h3>
        <Chip tone="accent">{t("creative.tag")}</Chip>
        <p className="muted-text">{t("creative.hint")}</p>
        {showsCommunity ? (
          <p className="muted-text">
            {fillTemplate(t("creative.community.hint"), { min: COMMUNITY_MIN_GAMES }, "keep")}
          </p>
        ) : null}
      </header>
      {groups.length > 1 ? (
        <div className="creative-tabs">
          <Tabs
            look="segmented"
            size="sm"
            label={t("creative.title")}
            items={groups.map((entry, index) => ({
              id: String(index),
              label: entry.role ? t(`role.${entry.role}`) : t("builder.group.other"),
              extra: entry.rows.length,
            }))}
            value={String(tab)}
            onChange={(id) => setTab(Number(id))}
          />
          <span className="muted-text">{t("creative.roleScope")}</span>
        </div>
      ) : null}
      <ul className="creative-rows">
        {group.rows.map((row) => {
          const key = rowKey(row);
          const expanded = open === key;
          const build = expanded ? minedFor(row) : null;
          const order = build
            ? build.items
            : [row.firstItemId, row.secondItemId].filter((id): id is number => id !== null);
          return (
            <li key={key} className="creative-row" data-source={row.source}>
              <button
                type="button"
                className="creative-open"
                aria-expanded={expanded}
                onClick={() => setOpen(expanded ? null : key)}
              >
                <Chip tone={row.source === "community" ? "neutral" : "accent"}>
                  {t(row.source === "community" ? "creative.source.community" : "creative.badge")}
                </Chip>
                <strong>{championInfo(catalogueIdOf(row.champion)).name}</strong>
                <span>
                  {t(row.slot === "firstItem" ? "creative.slot.firstItem" : "creative.slot.secondItem")}
                </span>
                <span className="creative-item">{itemLabel(row.itemId)}</span>
                <span>
                  {fillTemplate(
                    t("creative.yourGames"),
                    { wr: Math.round(row.winRate * 100), games: row.games },
                    "keep",
                  )}
                </span>
                {row.source === "personal" && row.community ? (
                  <span className="creative-pool">
                    {fillTemplate(
                      t(row.community.edge > 0 ? "creative.pool.confirm" : "creative.pool.refute"),
                      { wr: Math.round(row.community.winRate * 100), games: row.community.games },
                      "keep",
                    )}
                  </span>
                ) : null}
              </button>
              {expanded ? (
                <div className="creative-details">
                  <span
                    className="creative-keystone"
                    data-keystone={keystoneIdByName(row.keystone) ?? undefined}
                  >
                    {row.keystone ?? "—"}
                  </span>
                  <span className="creative-order">{order.map(itemLabel).join(" → ")}</span>
                  <p className="muted-text">{t("creative.scopeNote")}</p>
                </div>
              ) : null}
              <div className="creative-imports">
                {(["runes", "items"] as const).map((kind) => (
                  <Button
                    key={kind}
                    size="sm"
                    className={`creative-import-${kind}`}
                    disabled={!desktop || busy !== null}
                    onClick={() => void runImport(row, kind)}
                  >
                    {t(kind === "runes" ? "creative.importRunes" : "creative.importItems")}
                  </Button>
                ))}
                {!desktop ? <span className="muted-text">{t("creative.importDesktopOnly")}</span> : null}
                {(results[`${row.champion}|${row.itemId}|runes`] ??
                results[`${row.champion}|${row.itemId}|items`]) ? (
                  <span className="creative-import-result" role="status">
                    {results[`${row.champion}|${row.itemId}|items`] ??
                      results[`${row.champion}|${row.itemId}|runes`]}
                  </span>
                ) : null}
              </div>
            </li>
          );
        })}
      </ul>
    </Card>
  );
}
