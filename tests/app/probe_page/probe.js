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

if (bridge) {
  (async () => {
    await attempt("guarded", "set_autostart", { enabled: true });
    await attempt("switch", "release_smoke_enabled", {});
    await attempt("mistyped", "log_hud_metrics", { payload: 7 });
    await attempt("unknown", "release_smoke_enabled ", {});
    await attempt("layout", "get_native_hud_layout", {});
    await report(`probe done in ${bridge.windowLabel}`);
  })();
}
