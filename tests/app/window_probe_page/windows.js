// Two windows of one web context: the main window holds the upload lock and opens the draft window;
// the draft window's request for the same lock is refused, and a storage write in either window
// raises the storage event in the other. Each step is a line of hud-probe.log.
const bridge = window.__LUMENVAULT__;
const UPLOAD_LOCK = "lumenvault-anon-pool-upload-v2";

const report = (text) => bridge.invoke("log_hud_metrics", { payload: `${bridge.windowLabel}: ${text}` });

function storageEvent(key) {
  return new Promise((resolve) => {
    const seen = (event) => {
      if (event.key !== key) return;
      window.removeEventListener("storage", seen);
      resolve(event.newValue);
    };
    window.addEventListener("storage", seen);
  });
}

async function mainWindow() {
  localStorage.clear();
  const draftReady = storageEvent("probe-draft-ready");
  const draftDone = storageEvent("probe-draft-done");
  await navigator.locks.request(UPLOAD_LOCK, { mode: "exclusive" }, async () => {
    await report("holds the upload lock");
    await bridge.invoke("open_draft_window", {});
    await report(`saw the storage event ${await draftReady}`);
    localStorage.setItem("probe-main-ping", "from-main");
    await draftDone;
  });
  await report("released the upload lock");
}

async function draftWindow() {
  const ping = storageEvent("probe-main-ping");
  const granted = await navigator.locks.request(UPLOAD_LOCK, { mode: "exclusive", ifAvailable: true }, (lock) =>
    Promise.resolve(lock !== null),
  );
  await report(granted ? "upload lock granted" : "upload lock refused");
  localStorage.setItem("probe-draft-ready", "from-draft");
  await report(`saw the storage event ${await ping}`);
  localStorage.setItem("probe-draft-done", "1");
}

if (bridge) {
  const steps = !navigator.locks
    ? report("no web locks")
    : bridge.windowLabel === "main"
      ? mainWindow()
      : bridge.windowLabel === "draft"
        ? draftWindow()
        : Promise.resolve();
  steps.catch((error) => report(`failed ${String(error)}`));
}
