// Champion search and the ability clip addresses of the champions page.
import { mediaCdnUrl } from "../config/addresses";
import { championInfo, type ChampionInfo, type Role } from "../data/champions/catalogue";

/** Lower case (English rules), accents and every character but a-z and 0-9 removed: "Kai'Sa" is "kaisa". */
export function normalizeChampionQuery(text: string): string {
  return text
    .toLocaleLowerCase("en-US")
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "")
    .replace(/[^a-z0-9]/g, "");
}

export function filterChampions(
  champions: readonly ChampionInfo[],
  query: string,
  lane: Role | null,
): ChampionInfo[] {
  const wanted = normalizeChampionQuery(query);
  return [...champions]
    .filter(
      (champion) =>
        (wanted === "" ||
          normalizeChampionQuery(champion.name).includes(wanted) ||
          normalizeChampionQuery(champion.id).includes(wanted)) &&
        (lane === null || champion.role === lane),
    )
    .sort((a, b) => a.name.localeCompare(b.name, "en"));
}

export interface AbilityClip {
  webm: string;
  mp4: string;
}

/** The media CDN's clip of an ability, for champions whose numeric key has 1 to 4 digits. */
export function abilityClip(champion: string, slot: string): AbilityClip | null {
  const key = championInfo(champion).key ?? "";
  if (!/^\d{1,4}$/.test(key) || !/^[PQWER]$/.test(slot)) return null;
  const padded = key.padStart(4, "0");
  const base = mediaCdnUrl(`/champion-abilities/${padded}/ability_${padded}_${slot}1`);
  return { webm: `${base}.webm`, mp4: `${base}.mp4` };
}
