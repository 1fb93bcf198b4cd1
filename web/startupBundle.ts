// What the main window loads before its first paint: the entry chunk, the frame and the home page,
// with every chunk they import statically. The build fails when one of those chunks holds a module
// that belongs to later moments: the feeds, the draft engine and its tables, the other pages.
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
  const byFile = new Map(chunks.map((chunk) => [chunk.fileName, chunk]));
  const isRoot = (chunk: StartupChunk) =>
    chunk.isEntry || chunk.moduleIds.some((id) => FIRST_PAINT_MODULES.some((pattern) => pattern.test(id)));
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
      const late = lateModulesAtStart(chunks);
      if (late.length === 0) return;
      const lines = late.map(
        ({ moduleId, chunks: path }) => `  ${moduleId.replace(/^.*\/src\//, "src/")}  (${path.join(" -> ")})`,
      );
      this.error(
        `These modules load before the first paint; import them with import() where they are first needed:\n${lines.join("\n")}`,
      );
    },
  };
}
