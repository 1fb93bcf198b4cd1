// Calls commands through the page bridge and leaves each answer as a line of hud-probe.log.
const bridge = window.__LUMENVAULT__;

async function report(text) {
  await bridge.invoke("log_hud_metrics", { payload: text });
}

async function attempt(name, command, args) {
  try {
    const value = await bridge.invoke(command, args);
    await report(`${name} resolved ${JSON.stringify(value)}`);
  } catch (error) {
    await report(`${name} rejected ${String(error)}`);
  }
}

// Both surfaces of the main window report one snapshot with full evidence, as the draft pipeline
// would. The test asks for it by leaving this text in the run's marks file.
const SNAPSHOT = {
  schema: 1,
  draft: { fingerprint: "probe-draft", selectedChampion: "jinx", sessionId: "id:probe" },
  synergy: {
    rolePairCount: 1,
    rows: [{ key: "v2:ADC:jinx|Support:lulu", games: 2, wins: 1 }],
    matches: 2,
    scannedMatches: 2,
    poolWinRate: 0.5,
    scales: [{ key: "ADC|Support", mean: 0, std: 0.1 }],
  },
  topN: ["jinx", "kaisa", "ashe", "ezreal", "varus"].map((champion, index) => ({
    champion,
    score: 70 - index,
    breakdown: {},
    draftImpact: {},
    dataSource: "probe",
  })),
  loadout: "probe-loadout",
  checklist: {
    sessionId: "id:probe",
    champion: "jinx",
    runes: false,
    items: false,
    spells: false,
    hover: false,
    sourceFingerprint: null,
    stale: false,
  },
};

async function reportSnapshotsWhenAsked() {
  const marker = await bridge.invoke("marks_read", {}).catch(() => "");
  if (marker !== "report-snapshots") return;
  const send = (surface) =>
    bridge.invoke("release_smoke_report", { surface, snapshot: SNAPSHOT }).catch((error) => report(`report ${error}`));
  setInterval(() => {
    send("main");
    send("draft");
  }, 900);
}

if (bridge) {
  (async () => {
    await attempt("guarded", "set_autostart", { enabled: true });
    await attempt("switch", "release_smoke_enabled", {});
    await attempt("mistyped", "log_hud_metrics", { payload: 7 });
    await attempt("unknown", "release_smoke_enabled ", {});
    await attempt("layout", "get_native_hud_layout", {});
    await report(`probe done in ${bridge.windowLabel}`);
    await reportSnapshotsWhenAsked();
  })();
}
