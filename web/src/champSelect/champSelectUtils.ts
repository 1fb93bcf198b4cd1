// Small helpers shared by the draft room and the frame: the champion's numeric key, the success
// test of client actions, the score grade and the pick label keys.
import { championInfo } from "../data/champions/catalogue";

export function championNumericKey(champion: string | null | undefined): number | null {
  if (!champion) return null;
  const key = Number(championInfo(champion).key);
  return Number.isFinite(key) && key > 0 ? key : null;
}

export function isActionOk(result: unknown): boolean {
  if (result === true) return true;
  return typeof result === "object" && result !== null && (result as { ok?: unknown }).ok === true;
}

export type ScoreGrade = "S" | "A" | "B" | "C";

export function scoreGrade(score: number): ScoreGrade {
  if (score >= 75) return "S";
  if (score >= 66) return "A";
  if (score >= 56) return "B";
  return "C";
}

const PICK_LABEL_KEYS: Readonly<Record<string, string>> = {
  "Best Pick": "pick.label.best",
  "Safe Pick": "pick.label.safe",
  "Scaling Pick": "pick.label.scaling",
  "Aggressive Pick": "pick.label.aggressive",
  "Blind Pick": "pick.label.blind",
};

export function pickLabelKey(label: string | null | undefined): string {
  return typeof label === "string" && Object.hasOwn(PICK_LABEL_KEYS, label)
    ? (PICK_LABEL_KEYS[label] as string)
    : "pick.label.pool";
}
