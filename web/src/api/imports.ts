// Loadout imports and champion-select actions in the League client.
import {
  importBlockedMessage,
  itemSetUid,
  loadoutTarget,
  spellId,
  type GameModeKey,
} from "../data/gameModes";
import type { ActionResult } from "./fallbacks";
import { countImport } from "./importCounter";
import { errorText, invokeCommand, isDesktopShell } from "./invoke";

export const IMPORT_REFUSAL: Readonly<ActionResult> = Object.freeze({
  ok: false,
  message: "Import runs in the Lumenvault desktop app with League open.",
});

export interface RunePagePayload {
  name: string;
  primaryStyleId: number;
  subStyleId: number;
  selectedPerkIds: number[];
  modeKey?: string;
  targetMapId?: number;
}

export interface ItemSetBlock {
  title: string;
  items: number[];
}

export interface ItemSetPayload {
  title: string;
  associatedChampions: number[];
  blocks?: ItemSetBlock[];
  items?: number[];
  missingItems?: string[];
  modeKey?: string;
  targetMapId?: number;
  uid?: string;
}

type Mode = GameModeKey | string | null | undefined;

const refuse = (message: string): ActionResult => ({ ok: false, message });

async function clientAction(name: string, args: Record<string, unknown>): Promise<ActionResult> {
  try {
    return await invokeCommand<ActionResult>(name, args);
  } catch (error) {
    return refuse(errorText(error));
  }
}

export async function importRunePage(page: RunePagePayload, mode: Mode): Promise<ActionResult> {
  const target = loadoutTarget(mode, "runes");
  if (!target) return refuse(importBlockedMessage(mode, "runes"));
  if (!isDesktopShell()) return IMPORT_REFUSAL;
  const result = await clientAction("import_rune_page", { page: { ...page, ...target } });
  if (result?.ok === true) countImport("rune");
  return result;
}

function hasMappedItems(set: ItemSetPayload): boolean {
  const blocks = Array.isArray(set.blocks) ? set.blocks : [];
  if (blocks.some((block) => Array.isArray(block?.items) && block.items.length > 0)) return true;
  return Array.isArray(set.items) && set.items.length > 0;
}

function unmappedNames(set: ItemSetPayload): string[] {
  const names = Array.isArray(set.missingItems) ? set.missingItems : [];
  return names
    .filter((name): name is string => typeof name === "string")
    .map((name) => name.trim())
    .filter((name) => name !== "");
}

export async function importItemSet(set: ItemSetPayload, mode: Mode): Promise<ActionResult> {
  const target = loadoutTarget(mode, "items");
  if (!target) return refuse(importBlockedMessage(mode, "items"));
  const champions = Array.isArray(set.associatedChampions) ? set.associatedChampions : [];
  const uid = champions.length === 1 ? itemSetUid(mode, champions[0]) : null;
  if (!uid) return refuse("Item-set import blocked: exactly one valid champion is required.");
  const missing = unmappedNames(set);
  if (missing.length > 0) {
    return refuse(
      `Item-set import blocked: ${missing.length} recommended item(s) could not be mapped (${missing.join(", ")}).`,
    );
  }
  if (!hasMappedItems(set)) return refuse("Item-set import blocked: the set has no mapped items.");
  if (!isDesktopShell()) return IMPORT_REFUSAL;
  const result = await clientAction("import_item_set", { set: { ...set, ...target, uid } });
  if (result?.ok === true) countImport("item");
  return result;
}

export async function importSummonerSpells(
  spell1: string,
  spell2: string,
  mode: Mode,
): Promise<ActionResult> {
  const target = loadoutTarget(mode, "spells");
  if (!target) return refuse(importBlockedMessage(mode, "spells"));
  if (!isDesktopShell()) return IMPORT_REFUSAL;
  const spell1Id = spellId(spell1);
  const spell2Id = spellId(spell2);
  if (spell1Id === null || spell2Id === null) {
    return refuse(`Unknown summoner spell: ${spell1} / ${spell2}.`);
  }
  return clientAction("import_summoner_spells", { spell1Id, spell2Id, ...target });
}

function championAction(name: string) {
  return async (championId: number): Promise<ActionResult> => {
    if (!isDesktopShell()) return IMPORT_REFUSAL;
    return clientAction(name, { championId });
  };
}

export const hoverChampion = championAction("hover_champion");
export const banChampion = championAction("ban_champion");
export const hoverBan = championAction("hover_ban");
