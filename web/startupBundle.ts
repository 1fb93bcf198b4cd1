// What the main window loads before its first paint: the entry chunk, the frame and the home page,
// with every chunk they import statically. The build fails when one of those chunks holds a module
// that belongs to later moments: the feeds, the draft engine and its tables, the other pages.
// The same holds for the window at rest, which adds the feeds and the home page's cards: none of its
// chunks may hold the draft engine, its tables or another page.
import type { Plugin } from "vite";

/** The lazily loaded modules the first paint waits for besides the entry. */
const FIRST_PAINT_MODULES = [/\/src\/frame\/AppShell\.tsx$/, /\/src\/home\/HomeDashboard\.tsx$/];

/** Modules that load when a page or feed first reads them, never before the first paint. */
export const LATER_MODULES: readonly RegExp[] = [
  /\/src\/feeds\/useMainWindowFeeds\.ts$/,
  /\/src\/(buildSets|synergy|powers|evidence)\//,
  /\/src\/builds\/(itemTables\.previous|buildTemplates|buildGenerator)\.ts$/,
  /\/src\/(draftRoom|ingame|history|champions|guide|ladders|profile|settings|collection|hudSettings)\//,
];

/** What a window at rest loads after its first paint: the feeds and the home page's cards. */
const AT_REST_MODULES = [
  ...FIRST_PAINT_MODULES,
  /\/src\/frame\/FrameFeedHost\.tsx$/,
  /\/src\/home\/(PatchPulse|PatchNotesCard|CreativeBuildsCard|MemoryCards)\.tsx$/,
];

/** Modules that load when a page shows them or a draft goes live, never in a window at rest. */
export const NOT_AT_REST: readonly RegExp[] = [
  // The draft engine: its scorers, ban list, build sets and the tables they read.
  /\/src\/buildSets\/(pickScoring|pickHeuristics|pickExplanations|banRecommendations|counterTable|buildSetsFor|gamePlan|explanationTexts|matchupPlan|itemPriorities|roomDiscovery|timing|patchStrength|duoSynergy|scoringTables)\.ts$/,
  // The build sets a creative build's import adapts.
  /\/src\/buildSets\/(creativeImports|adaptation|adapt[A-Z]\w*|packages|runePages|runeTables|spells|skills)\.ts$/,
  /\/src\/builds\/localCommunity\.ts$/,
  /\/src\/feeds\/(draftEngineTables|companionEngine)\.ts$/,
  /\/src\/(draftRoom|ingame|history|champions|guide|ladders|profile|settings|collection|hudSettings)\//,
];

/** The parts of a built chunk the check reads. */
export interface StartupChunk {
  fileName: string;
  isEntry: boolean;
  imports: readonly string[];
  moduleIds: readonly string[];
}

export interface LateModule {
  moduleId: string;
  /** The start chunks from the entry or a first-paint module to the one holding the module. */
  chunks: string[];
}

/** Every listed module that a chunk loaded before the first paint holds. */
export function lateModulesAtStart(
  chunks: readonly StartupChunk[],
  later: readonly RegExp[] = LATER_MODULES,
): LateModule[] {
  return listedModulesReached(chunks, FIRST_PAINT_MODULES, later);
}

/** Every listed module that a chunk loaded by a window at rest holds. */
export function lateModulesAtRest(
  chunks: readonly StartupChunk[],
  later: readonly RegExp[] = NOT_AT_REST,
): LateModule[] {
  return listedModulesReached(chunks, AT_REST_MODULES, later);
}

/** The listed modules held by the entry, the chunks holding a root module, or a chunk they import. */
function listedModulesReached(
  chunks: readonly StartupChunk[],
  roots: readonly RegExp[],
  later: readonly RegExp[],
): LateModule[] {
  const byFile = new Map(chunks.map((chunk) => [chunk.fileName, chunk]));
  const isRoot = (chunk: StartupChunk) =>
    chunk.isEntry || chunk.moduleIds.some((id) => roots.some((pattern) => pattern.test(id)));
  const route = new Map<string, string[]>();
  const queue = chunks.filter(isRoot).map((chunk) => [chunk.fileName]);
  for (let path = queue.shift(); path; path = queue.shift()) {
    const file = path[path.length - 1]!;
    if (route.has(file)) continue;
    route.set(file, path);
    for (const next of byFile.get(file)?.imports ?? []) queue.push([...path, next]);
  }
  const found: LateModule[] = [];
  for (const [file, path] of route) {
    for (const moduleId of byFile.get(file)?.moduleIds ?? []) {
      if (later.some((pattern) => pattern.test(moduleId))) found.push({ moduleId, chunks: path });
    }
  }
  return found;
}

export function startupBundleGuard(): Plugin {
  return {
    name: "lumenvault-startup-bundle",
    apply: "build",
    generateBundle(_options, bundle) {
      const chunks = Object.values(bundle).flatMap((output) => (output.type === "chunk" ? [output] : []));
      const lines = (late: LateModule[]) =>
        late.map(
          ({ moduleId, chunks: path }) =>
            `  ${moduleId.replace(/^.*\/src\//, "src/")}  (${path.join(" -> ")})`,
        );
      const atStart = lateModulesAtStart(chunks);
      const atRest = lateModulesAtRest(chunks);
      const found = [
        ...(atStart.length > 0 ? ["These modules load before the first paint:", ...lines(atStart)] : []),
        ...(atRest.length > 0 ? ["These modules load in a window at rest:", ...lines(atRest)] : []),
      ];
      if (found.length === 0) return;
      this.error(`${found.join("\n")}\nImport them with import() where they are first needed.`);
    },
  };
}
