// The fields of an archived match record (version 6) that build learning reads. Everything is
// optional here: records come from disk and older builds, and a missing field only drops a
// feature, never the record.

export interface LearningRosterEntry {
  c?: string;
  r?: string | null;
  w?: boolean;
  k?: number;
  p?: number;
  pt?: number;
  st?: number;
  pk?: number[];
  sh?: number[];
  sp?: number[];
  i?: number;
  i2?: number;
  i3?: number;
  b?: number;
  s?: number;
}

export interface LearningRecord {
  patch?: string;
  queueId?: number;
  duration?: number;
  champion?: string;
  role?: string | null;
  win?: boolean;
  items?: number[];
  trinket?: number;
  spells?: number[];
  perks?: { primaryTree?: number; subTree?: number; selected?: number[]; shards?: number[] };
  enemies?: string[];
  laneOpponent?: string | null;
  ownPid?: number | null;
  bans?: number[];
  roster?: LearningRosterEntry[];
  tl?: { purchases?: Array<[number, number]>; skills?: number[] };
}

export const isRecordObject = (value: unknown): value is LearningRecord =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export const finiteNumber = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? value : null;

export const positiveInteger = (value: unknown): number | null =>
  typeof value === "number" && Number.isInteger(value) && value > 0 ? value : null;

export const numberList = (value: unknown): number[] =>
  Array.isArray(value)
    ? value.filter((entry): entry is number => typeof entry === "number" && Number.isFinite(entry))
    : [];
