// Champion traits as the scorers ask for them: own tags, riot classes, damage type, mobility.
import { championInfo, type CompositionTag } from "../data/champions/catalogue";
import { isImmobile } from "./mobility";

export interface Traits {
  champion: string;
  has: (...tags: CompositionTag[]) => boolean;
  immobile: boolean;
  tanky: boolean;
  damage: string;
}

export function traitsOf(champion: string): Traits {
  const info = championInfo(champion);
  const tags = new Set<string>(info.tags);
  return {
    champion,
    has: (...wanted) => wanted.some((tag) => tags.has(tag)),
    immobile: isImmobile(champion),
    tanky: tags.has("tanks") || (info.riotTags ?? []).includes("Tank"),
    damage: info.damageType,
  };
}

/** A team's tag set as the frame collects it (the union of the picked champions' tags). */
export function tagSet(tags: readonly string[] | null | undefined): (...wanted: CompositionTag[]) => boolean {
  const held = new Set(Array.isArray(tags) ? tags : []);
  return (...wanted) => wanted.some((tag) => held.has(tag));
}
