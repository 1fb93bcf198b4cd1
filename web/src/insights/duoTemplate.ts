// How to play with the lane partner, and the lock-in summary that closes champion select.
import { championInfo, type Role } from "../data/champions/catalogue";
import type { DraftState } from "../draft";
import { loadoutPackages } from "../buildSets/packages";

export interface DuoTemplate {
  support: string | null;
  supportName: string;
  path: string;
  headlineKey: string;
  detailKey: string;
  tags: string[];
}

const PARTNER_LANE: Readonly<Record<Role, Role>> = {
  ADC: "Support",
  Support: "ADC",
  Jungle: "Mid",
  Mid: "Jungle",
  Top: "Jungle",
};
const MAX_TAGS = 3;

function pathTags(path: string): string[] {
  if (path === "Anti-Tank") return ["duo.tag.antiTank"];
  if (path === "Survive Burst / Anti-Assassin") return ["duo.tag.survive"];
  return [];
}

export function duoTemplate(
  _champion: string,
  draft: Pick<DraftState, "playerRole" | "allyTeam">,
  path: string,
): DuoTemplate {
  const role = draft.playerRole ?? "ADC";
  const partner = draft.allyTeam.find((slot) => slot.lane === PARTNER_LANE[role])?.champion ?? null;
  if (!partner) {
    return {
      support: null,
      supportName: "",
      path,
      headlineKey: "duo.open",
      detailKey: "duo.open.detail",
      tags: [],
    };
  }
  const tags = new Set<string>(championInfo(partner).tags);
  const has = (...names: string[]) => names.some((name) => tags.has(name));
  let headlineKey = "duo.standard";
  let detailKey = "duo.standard.detail";
  const chosen: string[] = [];
  if (role !== "ADC") {
    if (has("engage", "dive")) chosen.push("duo.tag.engage");
    if (has("peel", "sustain")) chosen.push("duo.tag.peel");
    if (has("poke")) chosen.push("duo.tag.poke");
  } else if (has("engage", "dive")) {
    headlineKey = "duo.engage";
    detailKey = path === "Survive Burst / Anti-Assassin" ? "duo.engage.survive" : "duo.engage.detail";
    chosen.push("duo.tag.engage");
  } else if (has("peel", "sustain")) {
    headlineKey = "duo.enchanter";
    detailKey = path === "Standard DPS" ? "duo.enchanter.dps" : "duo.enchanter.detail";
    chosen.push("duo.tag.peel");
  } else if (has("poke")) {
    headlineKey = "duo.poke";
    detailKey = "duo.poke.detail";
    chosen.push("duo.tag.poke");
  }
  return {
    support: partner,
    supportName: championInfo(partner).name,
    path,
    headlineKey,
    detailKey,
    tags: [...chosen, ...pathTags(path)].slice(0, MAX_TAGS),
  };
}

export interface DraftAnalysis {
  cc?: { cleanseAdvised?: boolean; qssPriority?: string } | null;
  compScan?: { tankCount?: number; burstCount?: number; diveCount?: number } | null;
  pickDecision?: { action?: string; confidence?: number } | null;
}

export interface LockBuildOption {
  id?: string;
  score?: number;
  labelKey?: string;
  rune?: { keystone?: string } | null;
  summoners?: readonly [string, string] | null;
  build: { buildOrder?: readonly string[]; coreItems?: readonly string[]; boots?: string };
}

export interface LockSummary {
  champion: string;
  pathId: string;
  pathScore: number;
  keystone: string;
  summoners: [string, string];
  buyOrder: string[];
  bullets: Array<{ key: string; values: Record<string, string | number> }>;
  duo: DuoTemplate;
  pickAction: string | null;
  confidence: number | null;
}

export function lockSummary(
  champion: string,
  draft: DraftState,
  analysis: DraftAnalysis | null | undefined,
  options?: readonly LockBuildOption[] | null,
): LockSummary {
  const first: LockBuildOption | undefined = (options ?? loadoutPackages(champion, draft))[0];
  const core = [...(first?.build.coreItems ?? [])];
  const order = first?.build.buildOrder?.length ? [...first.build.buildOrder] : core;
  const summoners: [string, string] = first?.summoners
    ? [first.summoners[0], first.summoners[1]]
    : ["Flash", "Heal"];
  const bullets: LockSummary["bullets"] = [
    { key: "lock.bullet.path", values: { path: first?.labelKey ?? "liveLoadout.path.core" } },
    { key: "lock.bullet.spells", values: { spell1: summoners[0], spell2: summoners[1] } },
    {
      key: "lock.bullet.items",
      values: {
        item1: order[0] ?? core[0] ?? "—",
        item2: order[1] ?? first?.build.boots ?? "—",
        item3: order[2] ?? core[1] ?? "—",
      },
    },
  ];
  const scan = analysis?.compScan ?? {};
  if (analysis?.cc?.cleanseAdvised || analysis?.cc?.qssPriority === "core") {
    bullets.push({ key: "lock.bullet.cc", values: {} });
  } else if ((scan.tankCount ?? 0) >= 2) {
    bullets.push({ key: "lock.bullet.tanks", values: { count: scan.tankCount ?? 0 } });
  } else if ((scan.burstCount ?? 0) + (scan.diveCount ?? 0) >= 3) {
    bullets.push({ key: "lock.bullet.dive", values: {} });
  }
  const pathId = first?.id ?? "Standard DPS";
  return {
    champion,
    pathId,
    pathScore: first?.score ?? 0,
    keystone: first?.rune?.keystone ?? "—",
    summoners,
    buyOrder: order,
    bullets,
    duo: duoTemplate(champion, draft, pathId),
    pickAction: analysis?.pickDecision?.action ?? null,
    confidence: analysis?.pickDecision?.confidence ?? null,
  };
}
