// The academy: a three-question role quiz, the six-lesson learning path of a role in three stages
// and the progress kept in web storage.
import { ROLE_ORDER, type Role } from "../data/champions/catalogue";

export const ACADEMY_KEY = "lumenvault-academy-v1";
export const MAX_DONE = 256;
export const MAX_ANSWERS = 64;

export interface QuizOption {
  id: string;
  weights: Partial<Record<Role, number>>;
}

export interface QuizQuestion {
  id: string;
  options: readonly QuizOption[];
}

export const QUIZ: readonly QuizQuestion[] = [
  {
    id: "q1",
    options: [
      { id: "front", weights: { Top: 3, Support: 1 } },
      { id: "back", weights: { ADC: 3, Mid: 1 } },
      { id: "flank", weights: { Jungle: 3, Mid: 1 } },
      { id: "beside", weights: { Support: 3, Top: 1 } },
    ],
  },
  {
    id: "q2",
    options: [
      { id: "solo", weights: { Top: 3, Mid: 1 } },
      { id: "organize", weights: { Jungle: 3, Support: 1 } },
      { id: "protect", weights: { Support: 3, ADC: 1 } },
      { id: "carry", weights: { Mid: 3, ADC: 1 } },
    ],
  },
  {
    id: "q3",
    options: [
      { id: "patient", weights: { ADC: 3, Top: 1 } },
      { id: "roam", weights: { Jungle: 2, Mid: 2 } },
      { id: "duel", weights: { Top: 3, Jungle: 1 } },
      { id: "setup", weights: { Support: 3, Jungle: 1 } },
    ],
  },
];

export const STARTER_CHAMPIONS: Readonly<Record<Role, readonly string[]>> = {
  Top: ["garen", "malphite", "nasus"],
  Jungle: ["warwick", "master-yi", "amumu"],
  Mid: ["annie", "lux", "ahri"],
  ADC: ["ashe", "miss-fortune", "caitlyn"],
  Support: ["soraka", "leona", "braum"],
};

export type QuizAnswers = Readonly<Record<string, string>>;

export interface QuizResult {
  role: Role;
  scores: Record<Role, number>;
  runnerUp: Role | null;
  share: number;
}

export function scoreQuiz(answers: QuizAnswers): QuizResult | null {
  const scores = Object.fromEntries(ROLE_ORDER.map((role) => [role, 0])) as Record<Role, number>;
  for (const question of QUIZ) {
    const chosen = Object.hasOwn(answers, question.id) ? answers[question.id] : undefined;
    const option = question.options.find((entry) => entry.id === chosen);
    if (!option) return null;
    for (const role of ROLE_ORDER) scores[role] += option.weights[role] ?? 0;
  }
  const ranked = [...ROLE_ORDER].sort(
    (a, b) => scores[b] - scores[a] || ROLE_ORDER.indexOf(a) - ROLE_ORDER.indexOf(b),
  );
  const role = ranked[0] as Role;
  const second = ranked[1] as Role;
  const total = ROLE_ORDER.reduce((sum, entry) => sum + scores[entry], 0);
  return {
    role,
    scores,
    runnerUp: scores[second] > 0 ? second : null,
    share: total > 0 ? scores[role] / total : 0,
  };
}

export interface Lesson {
  key: string;
  id: string;
  module: string;
}

export interface Stage {
  id: "foundation" | "lane" | "objectives";
  titleKey: string;
  lessons: Lesson[];
}

const LANE_LESSONS: Readonly<Record<Role, readonly [string, string]>> = {
  Top: ["trade", "wave"],
  Jungle: ["clear", "gank"],
  Mid: ["safe-distance", "roam"],
  ADC: ["positioning", "duo"],
  Support: ["engage", "vision"],
};

export const laneModuleId = (role: Role) => `lane-${role}`;

export function learningPath(role: Role): Stage[] {
  const lesson = (stage: string, id: string, module: string): Lesson => ({
    key: `${stage}:${id}`,
    id,
    module,
  });
  return [
    {
      id: "foundation",
      titleKey: "academy.stage.foundation",
      lessons: [lesson("foundation", "setup", "settings"), lesson("foundation", "farm", laneModuleId(role))],
    },
    {
      id: "lane",
      titleKey: `academy.stage.lane.${role}`,
      lessons: LANE_LESSONS[role].map((id) => lesson("lane", id, laneModuleId(role))),
    },
    {
      id: "objectives",
      titleKey: "academy.stage.objectives",
      lessons: [lesson("objectives", "wards", "map"), lesson("objectives", "drake-baron", "map")],
    },
  ];
}

/** A stage is open when every lesson of every earlier stage is done. */
export function stageOpen(stages: readonly Stage[], index: number, done: ReadonlySet<string>): boolean {
  return stages.slice(0, index).every((stage) => stage.lessons.every((lesson) => done.has(lesson.key)));
}

export interface AcademyProgress {
  role: Role | null;
  done: string[];
  decidedAt: number | null;
  seenAt: number | null;
  answers: Record<string, string>;
}

export const EMPTY_PROGRESS: AcademyProgress = Object.freeze({
  role: null,
  done: [],
  decidedAt: null,
  seenAt: null,
  answers: {},
}) as AcademyProgress;

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const timeOrNull = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : null);

/** Lenient: anything unreadable is the empty progress, oversized lists are cut. */
export function parseAcademyProgress(text: string | null): AcademyProgress {
  if (!text) return { ...EMPTY_PROGRESS, done: [], answers: {} };
  try {
    const parsed: unknown = JSON.parse(text);
    if (!isRecord(parsed)) return { ...EMPTY_PROGRESS, done: [], answers: {} };
    const role = ROLE_ORDER.includes(parsed.role as Role) ? (parsed.role as Role) : null;
    const done = Array.isArray(parsed.done)
      ? parsed.done.slice(0, MAX_DONE).filter((key): key is string => typeof key === "string")
      : [];
    const answers: Record<string, string> = {};
    if (isRecord(parsed.answers)) {
      for (const [question, option] of Object.entries(parsed.answers).slice(0, MAX_ANSWERS)) {
        if (typeof option === "string") answers[question] = option;
      }
    }
    const decidedAt = timeOrNull(parsed.decidedAt);
    let seenAt = timeOrNull(parsed.seenAt);
    if (seenAt === null && role !== null) seenAt = decidedAt ?? 1;
    return { role, done, decidedAt, seenAt, answers };
  } catch {
    return { ...EMPTY_PROGRESS, done: [], answers: {} };
  }
}

export function readAcademyProgress(storage: Storage | null = safeStorage()): AcademyProgress {
  try {
    return parseAcademyProgress(storage?.getItem(ACADEMY_KEY) ?? null);
  } catch {
    return parseAcademyProgress(null);
  }
}

export function writeAcademyProgress(
  progress: AcademyProgress,
  storage: Storage | null = safeStorage(),
): void {
  try {
    storage?.setItem(ACADEMY_KEY, JSON.stringify({ ...progress, v: 2 }));
  } catch {
    // Progress is a convenience: a full or blocked storage only loses it.
  }
}

function safeStorage(): Storage | null {
  try {
    return typeof localStorage === "undefined" ? null : localStorage;
  } catch {
    return null;
  }
}

export type AcademyState = "quiz" | "result" | "dashboard" | "invite";

export const openingState = (progress: AcademyProgress): AcademyState =>
  progress.seenAt === null ? "quiz" : progress.role !== null ? "dashboard" : "invite";

/**
 * The progress after a completed quiz: the done lessons stay only when the role stays. A retake
 * clears the stored role first, so the caller passes the role the retake started from.
 */
export function completeQuiz(
  progress: AcademyProgress,
  answers: QuizAnswers,
  now: number,
  previousRole: Role | null = progress.role,
): AcademyProgress | null {
  const result = scoreQuiz(answers);
  if (!result) return null;
  return {
    role: result.role,
    decidedAt: now,
    seenAt: progress.seenAt ?? now,
    answers: { ...answers },
    done: result.role === previousRole ? [...progress.done] : [],
  };
}

export const retakeQuiz = (progress: AcademyProgress): AcademyProgress => ({
  ...progress,
  role: null,
  decidedAt: null,
});

export const skipQuiz = (progress: AcademyProgress, now: number): AcademyProgress => ({
  ...progress,
  seenAt: progress.seenAt ?? now,
});

export function toggleLesson(progress: AcademyProgress, key: string): AcademyProgress {
  const done = progress.done.includes(key)
    ? progress.done.filter((entry) => entry !== key)
    : [...progress.done, key];
  return { ...progress, done };
}
