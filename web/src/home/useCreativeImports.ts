// The creative builds card's imports: the personal path mined for a row (once per card and row),
// and the rune page or item set sent to the client for a row, with the one import running and
// what each row's last import said.
import { useState } from "react";
import { importItemSet, importRunePage } from "../api/imports";
import type { MatchRecord } from "../archive/recordTypes";
import { catalogueIdOf, type CreativeRow } from "../buildSets/creativeBuilds";
import type { LearnedBuilds } from "../builds/buildLearner";
import { useI18n } from "../i18n/I18nContext";
import { championKeyNumber, itemSetPayload, runePageFor } from "../loadout/itemSetPayload";
import { minePersonalBuild, type PersonalBuild } from "../personal/buildMiner";

export interface CreativeMemory extends Pick<LearnedBuilds, "byChampion"> {
  patch: string | null;
  gameMode: string | null;
}

// The engine's build sets load when the player first asks for an import.
const loadCreativeImports = () => import("../buildSets/creativeImports");

export type CreativeImportKind = "runes" | "items";

export const creativeRowKey = (row: CreativeRow) =>
  `${row.champion}|${row.role ?? ""}|${row.slot}|${row.itemId}`;
const importKey = (row: CreativeRow, kind: CreativeImportKind) => `${row.champion}|${row.itemId}|${kind}`;

export function useCreativeImports(memory: CreativeMemory | null, records: readonly MatchRecord[]) {
  const { t } = useI18n();
  // Mined once per card lifetime and row: the archive does not change under an open card.
  const [mined] = useState(() => new Map<string, PersonalBuild | null>());
  const [busy, setBusy] = useState<string | null>(null);
  const [results, setResults] = useState<Record<string, string>>({});

  const minedFor = (row: CreativeRow): PersonalBuild | null => {
    if (row.source !== "personal" || !row.role || !memory) return null;
    const key = creativeRowKey(row);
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

  const runImport = async (row: CreativeRow, kind: CreativeImportKind) => {
    const key = importKey(row, kind);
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

  return {
    minedFor,
    runImport,
    /** An import is running: the buttons wait for it. */
    busy: busy !== null,
    /** What the row's last import said, the item set's word before the rune page's. */
    resultFor: (row: CreativeRow): string | undefined =>
      (results[importKey(row, "runes")] ?? results[importKey(row, "items")])
        ? (results[importKey(row, "items")] ?? results[importKey(row, "runes")])
        : undefined,
  };
}
