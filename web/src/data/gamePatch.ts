// Static data is versioned with a major 10 below the game's own patch names (16.16.1 is patch
// 26.16); versions with a major of 25 or more already use the game's numbering.
const GAME_NUMBERING_FROM = 25;
const NUMBERING_OFFSET = 10;

export interface GamePatch {
  major: number;
  minor: number;
}

export function gamePatchLabel(version: string | null | undefined): string {
  if (!version) return "";
  const parts = version.split(".");
  const major = Number(parts[0]);
  if (!Number.isInteger(major) || parts.length < 2) return version;
  const shown = major >= GAME_NUMBERING_FROM ? major : major + NUMBERING_OFFSET;
  return `${shown}.${parts[1]}`;
}

export function patchMajorMinor(version: string | null | undefined): string {
  if (!version) return "";
  return version.split(".").slice(0, 2).join(".");
}

const PATCH_PATTERN = /^(\d{1,3})((?:\.\d{1,5})+)$/;

export function parseGamePatch(text: string | null | undefined): GamePatch | null {
  if (typeof text !== "string") return null;
  const match = PATCH_PATTERN.exec(text.trim());
  if (!match?.[1] || !match[2]) return null;
  const minor = match[2].split(".")[1];
  return { major: Number(match[1]), minor: Number(minor) };
}

export function isPatchVersion(text: string | null | undefined): boolean {
  return parseGamePatch(text) !== null;
}

export function dataPatchKey(version: string | null | undefined): string {
  const patch = parseGamePatch(version);
  if (!patch || patch.major >= GAME_NUMBERING_FROM) return "";
  return `${patch.major}.${patch.minor}`;
}

export function samePatch(a: string | null | undefined, b: string | null | undefined): boolean {
  const left = parseGamePatch(a);
  const right = parseGamePatch(b);
  if (!left || !right || left.minor !== right.minor) return false;
  if (left.major === right.major) return true;
  const low = Math.min(left.major, right.major);
  const high = Math.max(left.major, right.major);
  return low < GAME_NUMBERING_FROM && high >= GAME_NUMBERING_FROM && high - low === NUMBERING_OFFSET;
}
