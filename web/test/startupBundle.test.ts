// The build's check of what loads before the first paint, over small made-up bundles.
import { describe, expect, it } from "vitest";
import { lateModulesAtRest, lateModulesAtStart, type StartupChunk } from "../startupBundle";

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

describe("modules loaded by a window at rest", () => {
  const HOST = chunk(
    "FrameFeedHost.js",
    ["frame/FrameFeedHost.tsx", "feeds/useMainWindowFeeds.ts"],
    ["vendor.js"],
  );
  it.each([
    {
      case: "feeds that load the engine with import()",
      chunks: [
        ENTRY,
        VENDOR,
        HOST,
        chunk("engine.js", ["buildSets/pickScoring.ts", "feeds/draftEngineTables.ts"]),
      ],
      late: [],
    },
    {
      case: "the timing table's install in the feeds' chunk",
      chunks: [
        ENTRY,
        VENDOR,
        { ...HOST, moduleIds: [...HOST.moduleIds, "/repo/web/src/buildSets/timing.ts"] },
      ],
      late: [{ moduleId: "/repo/web/src/buildSets/timing.ts", chunks: ["FrameFeedHost.js"] }],
    },
    {
      case: "a home card whose shared chunk holds the scorers",
      chunks: [
        ENTRY,
        VENDOR,
        chunk("CreativeBuildsCard.js", ["home/CreativeBuildsCard.tsx"], ["shared.js"]),
        chunk("shared.js", ["buildSets/creativeBuilds.ts", "buildSets/pickScoring.ts"]),
      ],
      late: [
        {
          moduleId: "/repo/web/src/buildSets/pickScoring.ts",
          chunks: ["CreativeBuildsCard.js", "shared.js"],
        },
      ],
    },
    {
      case: "another page reached from the feeds",
      chunks: [
        ENTRY,
        VENDOR,
        { ...HOST, imports: ["page.js"] },
        chunk("page.js", ["draftRoom/DraftRoomView.tsx"]),
      ],
      late: [
        { moduleId: "/repo/web/src/draftRoom/DraftRoomView.tsx", chunks: ["FrameFeedHost.js", "page.js"] },
      ],
    },
  ])("$case", ({ chunks, late }) => {
    expect(lateModulesAtRest(chunks)).toEqual(late);
  });
});
