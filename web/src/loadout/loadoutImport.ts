// One-button loadout import: rune page, then item set, then summoner spells. A failed rune or item
// step stops the steps after it; the spells alone may fail and are reported as a note.
import { importItemSet, importRunePage, importSummonerSpells, type RunePagePayload } from "../api/imports";
import { loadoutAllows, type GameModeKey } from "../data/gameModes";
import { markImportChecklist } from "./importChecklist";
import {
  itemSetPayload,
  loadoutFingerprint,
  runePageFor,
  runeSignature,
  type OpDiscovery,
  type RecommendedBuild,
  type RuneChoice,
  type SkillOrderInput,
} from "./itemSetPayload";
import { orderSpellsForFlashKey } from "../prefs/userPrefs";

import type { Translate } from "../i18n/fillTemplate";

export interface ImportOption {
  rune?: RuneChoice | null;
  build?: RecommendedBuild | null;
  skillOrder?: SkillOrderInput | null;
  summoners?: readonly [string, string] | null;
  itemPriorities?: ReadonlyArray<{ item?: string }> | null;
}

export interface ImportRequest {
  champion: string;
  championKey: number;
  modeKey: string | null;
  option: ImportOption;
  editedPage: RunePagePayload | null;
  optionLabel: string;
  lobbySessionId: string | null;
  flashKey: string;
  discovery?: OpDiscovery | null;
}

export async function runLoadoutImport(request: ImportRequest, t: Translate): Promise<string> {
  const { champion, championKey, modeKey, option, lobbySessionId } = request;
  const page = request.editedPage ?? runePageFor(champion, option.rune);
  if (!page) return t("import.err.runes");
  const set = option.build
    ? itemSetPayload(
        champion,
        championKey,
        option.build,
        option.skillOrder,
        option.itemPriorities,
        request.discovery,
        request.optionLabel,
      )
    : null;
  if (!set) return t("import.err.items");
  const fingerprint = loadoutFingerprint({
    champion,
    build: option.build,
    rune: option.rune,
    skillOrder: option.skillOrder,
    itemPriorities: option.itemPriorities,
    opDiscovery: request.discovery,
    summoners: option.summoners,
    flashKey: request.flashKey,
  });
  const mark = (flags: { runes?: boolean; items?: boolean; spells?: boolean }, signature?: string) => {
    if (lobbySessionId) markImportChecklist(lobbySessionId, champion, flags, fingerprint, signature);
  };

  const runes = await importRunePage(page, modeKey);
  if (!runes.ok) return runes.message || t("import.err.runes");
  mark({ runes: true }, runeSignature(page));

  const items = await importItemSet(set.payload, modeKey);
  if (!items.ok) return t("import.err.runesItems", { detail: items.message });
  mark({ items: true });

  const parts = ["runes", "items"];
  let spellsNote = "";
  if (option.summoners) {
    const [first, second] = orderSpellsForFlashKey(option.summoners, request.flashKey);
    const spells = await importSummonerSpells(first, second, modeKey);
    if (spells.ok) {
      mark({ spells: true });
      parts.push("spells");
    } else {
      spellsNote = t("import.err.spellsNote", { detail: spells.message });
    }
  }
  let status = t("checklist.importOk", { parts: parts.join(" + ") });
  if (set.missing.length > 0)
    status += ` ${t("checklist.itemsMissing", { n: set.missing.length, items: set.missing.join(", ") })}`;
  if (spellsNote) status += ` ${spellsNote}`;
  return status;
}

export interface ImportGate {
  desktop: boolean;
  evidenceSettled: boolean;
  aram: boolean;
  modeKey: GameModeKey | null | undefined;
  /** The picks are done far enough for the final build. */
  finalReady: boolean;
  championKey: number | null;
}

/**
 * The import runs in the desktop shell once the evidence has settled, for a known champion on a
 * mode that takes runes, items and spells; ARAM, Arena and Brawl need not wait for the final build.
 */
export function loadoutImportAllowed(gate: ImportGate): boolean {
  const { modeKey } = gate;
  return (
    gate.desktop &&
    gate.evidenceSettled &&
    (gate.aram || modeKey === "arena" || modeKey === "brawl" || gate.finalReady) &&
    gate.championKey !== null &&
    loadoutAllows(modeKey, "runes") &&
    loadoutAllows(modeKey, "items") &&
    loadoutAllows(modeKey, "spells")
  );
}
