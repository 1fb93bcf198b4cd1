// The build's check of what loads before the first paint, over small made-up bundles.
import { describe, expect, it } from "vitest";
import { lateModulesAtStart, type StartupChunk } from "../startupBundle";

const chunk = (
  fileName: string,
  moduleIds: string[],
  imports: string[] = [],
  isEntry = false,
): StartupChunk => ({
  fileName,
  isEntry,
  imports,
  moduleIds: moduleIds.map((id) => `/repo/web/src/${id}`),
});

const ENTRY = chunk("index.js", ["index.tsx", "frame/RootView.tsx"], ["vendor.js"], true);
const VENDOR = chunk("vendor.js", []);

describe("modules loaded before the first paint", () => {
  it.each([
    {
      case: "a clean start",
      chunks: [ENTRY, VENDOR, chunk("AppShell.js", ["frame/AppShell.tsx"], ["vendor.js"])],
      late: [],
    },
    {
      case: "an engine table in a chunk the entry imports",
      chunks: [
        { ...ENTRY, imports: ["vendor.js", "shared.js"] },
        VENDOR,
        chunk("shared.js", ["buildSets/runeTables.ts"]),
      ],
      late: [{ moduleId: "/repo/web/src/buildSets/runeTables.ts", chunks: ["index.js", "shared.js"] }],
    },
    {
      case: "the feeds reached from the frame through two chunks",
      chunks: [
        ENTRY,
        VENDOR,
        chunk("AppShell.js", ["frame/AppShell.tsx"], ["a.js"]),
        chunk("a.js", ["archive/lifecycle.ts"], ["b.js"]),
        chunk("b.js", ["feeds/useMainWindowFeeds.ts"]),
      ],
      late: [
        { moduleId: "/repo/web/src/feeds/useMainWindowFeeds.ts", chunks: ["AppShell.js", "a.js", "b.js"] },
      ],
    },
    {
      case: "another page pulled into the home page's chunk",
      chunks: [ENTRY, VENDOR, chunk("HomeDashboard.js", ["home/HomeDashboard.tsx", "history/CoachCard.tsx"])],
      late: [{ moduleId: "/repo/web/src/history/CoachCard.tsx", chunks: ["HomeDashboard.js"] }],
    },
    {
      case: "engines and pages in chunks nothing at start imports",
      chunks: [
        ENTRY,
        VENDOR,
        chunk("AppShell.js", ["frame/AppShell.tsx"]),
        chunk(
          "FrameFeedHost.js",
          ["frame/FrameFeedHost.tsx", "feeds/useMainWindowFeeds.ts"],
          ["buildSets.js"],
        ),
        chunk("buildSets.js", ["buildSets/packages.ts", "synergy/synergyMeta.ts"]),
      ],
      late: [],
    },
  ])("$case", ({ chunks, late }) => {
    expect(lateModulesAtStart(chunks)).toEqual(late);
  });
});
