// The web interface's layers (see ARCHITECTURE.md), lowest first, and within each layer its folders
// lowest first. A folder under src/ imports only from the folders before it in this order: its own
// layer's lower neighbours and the layers below. Type-only imports count as well; tests may reach
// anywhere, since nothing imports them.
const LAYERS = [
  ["foundations", ["config", "util", "storage", "prefs", "styles", "data", "i18n"]],
  ["native boundary", ["shell", "api"]],
  ["data services", ["staticData", "stats"]],
  [
    "domain",
    [
      "draft",
      "builds",
      "archive",
      "account",
      "sharedRecords",
      "telemetry",
      "presence",
      "update",
      "uploads",
      "synergy",
      "evidence",
      "personal",
      "loadout",
      "liveClient",
      "runes",
      "skins",
      "marks",
      "hud",
      "powers",
      "buildSets",
      "tierLists",
      "championFacts",
      "champSelect",
      "coach",
      "matchHistory",
      "playerProfile",
      "dashboard",
      "insights",
      "draftReadouts",
      "companion",
      "overlayModel",
      "loadingScreen",
      "releaseSmoke",
      "guideLessons",
    ],
  ],
  ["shared components", ["components"]],
  ["feeds", ["feeds"]],
  [
    "views",
    [
      "guide",
      "collection",
      "hudSettings",
      "settings",
      "history",
      "ladders",
      "champions",
      "ingame",
      "home",
      "draftRoom",
      "profile",
      "views",
    ],
  ],
  ["app frame", ["frame"]],
];

const FOLDERS = LAYERS.flatMap(([, folders]) => folders);
const LAYER_OF = new Map(LAYERS.flatMap(([layer, folders]) => folders.map((folder) => [folder, layer])));
const TESTS = "\\.test\\.tsx?$";
const under = (folders) => `^src/(${folders.join("|")})/`;

// The modules at the src/ root that the pages load directly; any other module sits in a layer's folder.
const ENTRIES = ["index.tsx"];
const LAYERED = `${under(FOLDERS)}|^src/(${ENTRIES.map((entry) => entry.replace(/\./g, "\\.")).join("|")})$`;
const UNLAYERED = { path: "^src/", pathNot: `${LAYERED}|${TESTS}` };

// A view folder holds components (.tsx), the hooks that wire them (use*.ts), style sheets and tests;
// any other module is logic and belongs to a domain folder. The skins window's source is the one
// exception: it only hands the window the shared gallery and the skin modules it reads.
const VIEWS = LAYERS.find(([layer]) => layer === "views")[1];
const VIEW_SHAPES = [
  TESTS,
  "\\.tsx$",
  "/use[A-Z][^/]*\\.ts$",
  "\\.css$",
  "^src/views/skins/skinsWindowSource\\.ts$",
].join("|");

const upwardRules = FOLDERS.slice(0, -1).map((folder, index) => ({
  name: `above-${folder}`,
  comment: `src/${folder} (${LAYER_OF.get(folder)}) imports only from the folders ordered before it in .dependency-cruiser.cjs.`,
  severity: "error",
  from: { path: under([folder]), pathNot: TESTS },
  to: { path: under(FOLDERS.slice(index + 1)) },
}));

/** @type {import('dependency-cruiser').IConfiguration} */
module.exports = {
  forbidden: [
    {
      name: "no-circular",
      comment: "Modules import each other in one direction only; move the shared part down a layer.",
      severity: "error",
      from: {},
      to: { circular: true },
    },
    // A module outside the layers is caught whether it imports, is imported or stands alone.
    ...[
      { from: UNLAYERED, to: {} },
      { from: {}, to: UNLAYERED },
      { from: { ...UNLAYERED, orphan: true }, to: {} },
    ].map((match) => ({
      name: "unlayered",
      comment:
        "Every module under src/ sits in a layer's folder (add a new folder to LAYERS in .dependency-cruiser.cjs) or is an entry.",
      severity: "error",
      ...match,
    })),
    {
      name: "logic-in-view",
      comment: "A view folder holds components, their hooks and styles: move this module to a domain folder.",
      severity: "error",
      from: { path: under(VIEWS), pathNot: VIEW_SHAPES },
      to: {},
    },
    {
      name: "logic-in-view",
      comment: "A view folder holds components, their hooks and styles: move this module to a domain folder.",
      severity: "error",
      from: {},
      to: { path: under(VIEWS), pathNot: VIEW_SHAPES },
    },
    ...upwardRules,
  ],
  options: {
    doNotFollow: { path: "node_modules" },
    tsPreCompilationDeps: true,
    tsConfig: { fileName: "tsconfig.json" },
    enhancedResolveOptions: {
      exportsFields: ["exports"],
      conditionNames: ["import", "require", "node", "default", "types"],
      extensions: [".ts", ".tsx", ".js", ".json"],
    },
    reporterOptions: { text: { highlightFocused: true } },
  },
};
