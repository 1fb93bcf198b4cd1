// The shape of the guide's lessons: modules, pages and tactics with their playbooks and visuals.
import type { Role } from "../data/champions/catalogue";

export type TacticLevel = "beginner" | "intermediate" | "pro";
export type VisualTone = "accent" | "good" | "warn" | "danger";

export interface SettingsVisual {
  kind: "settings";
  path: string[];
  controls: Array<{ label: string; value: string; focus?: boolean }>;
  verified: string;
}

export interface MapVisual {
  kind: "map";
  caption: string;
  markers: Array<{ label: string; x: number; y: number; tone: VisualTone }>;
  routes?: Array<{ tone: VisualTone; points: Array<[number, number]> }>;
}

export interface Tactic {
  id: string;
  level: TacticLevel;
  title: string;
  detail: string;
  scenario: string;
  playbook: {
    steps: [string, string, string];
    check: string;
    mistake: string;
    visual?: SettingsVisual | MapVisual;
  };
}

export interface GuidePage {
  id: string;
  labelKey: string;
  intro: string;
  tactics: Tactic[];
}

export interface GuideModule {
  id: string;
  labelKey: string;
  hintKey: string;
  group: "general" | "lane";
  role?: Role;
  summary: string;
  pages: GuidePage[];
}

const LEVELS = { B: "beginner", I: "intermediate", P: "pro" } as const;

type TacticRow = [
  id: string,
  level: keyof typeof LEVELS,
  title: string,
  detail: string,
  scenario: string,
  steps: [string, string, string],
  check: string,
  mistake: string,
  visual?: SettingsVisual | MapVisual,
];

export const tactics = (rows: TacticRow[]): Tactic[] =>
  rows.map(([id, level, title, detail, scenario, steps, check, mistake, visual]) => ({
    id,
    level: LEVELS[level],
    title,
    detail,
    scenario,
    playbook: visual ? { steps, check, mistake, visual } : { steps, check, mistake },
  }));

export const page = (id: string, intro: string, rows: Tactic[]): GuidePage => ({
  id,
  labelKey: `guide.page.${id}`,
  intro,
  tactics: rows,
});

export const settingsVisual = (path: string[], controls: SettingsVisual["controls"]): SettingsVisual => ({
  kind: "settings",
  path: ["ESC", ...path],
  controls,
  verified: "2026-08",
});

export const mapVisual = (
  caption: string,
  markers: MapVisual["markers"],
  routes?: MapVisual["routes"],
): MapVisual => (routes ? { kind: "map", caption, markers, routes } : { kind: "map", caption, markers });
