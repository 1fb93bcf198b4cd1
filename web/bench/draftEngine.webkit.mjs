// The whole draft room update of draftEngine.chromium.mjs, timed in a real WebKitGTK web process
// (bench/web/script_timing_host.c under a private Xvfb) for each set of the JavaScript engine's
// options the app could give its web process, interleaved round by round. Goal as in Chromium: a
// median of 20 ms and a 95th percentile of 50 ms. WebKit's clock in a page ticks in whole
// milliseconds. A measurement, not a test. Run from web/ after building the app's module
// (cmake --build build/default --target lv_web_process_memory):
//   node bench/draftEngine.webkit.mjs [--rounds 3] [--skip "all JIT off"]
/* global URL, process, console */
import { execFileSync, spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { bundleScript } from "./chromiumBundle.mjs";

const root = resolve(fileURLToPath(new URL("../..", import.meta.url)));
const { values: flags } = parseArgs({
  options: {
    rounds: { type: "string", default: "3" },
    skip: { type: "string", multiple: true, default: [] },
    module: { type: "string", default: join(root, "build/default/src/app/web-process/memory_release.so") },
  },
});

// Each set as the web process's environment would carry it (a module the web process loads could
// set the optimising tiers' options the same way, but not useJIT: that crashes the process), and
// the web process as the app runs it, with the app's own module loaded.
const VARIANTS = [
  { name: "defaults", env: {} },
  { name: "FTL off", env: { JSC_useFTLJIT: "0" } },
  { name: "DFG+FTL off", env: { JSC_useDFGJIT: "0", JSC_useFTLJIT: "0" } },
  { name: "all JIT off", env: { JSC_useJIT: "0" } },
  { name: "app's module", env: {}, module: true },
].filter((variant) => !flags.skip.includes(variant.name));
const EXPRESSION = "JSON.stringify(window.LvDraftEngine.timeDraftUpdate(50, 300))";

function startDisplay() {
  return new Promise((done, failed) => {
    const server = spawn(
      "Xvfb",
      ["-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
      {
        stdio: ["ignore", "ignore", "ignore", "pipe"],
      },
    );
    server.on("error", failed);
    server.stdio[3].once("data", (chunk) => done({ server, name: `:${chunk.toString().trim()}` }));
  });
}

function runHost(host, page, variant, env, modules) {
  const args = [page, EXPRESSION, ...(variant.module ? [modules, "file://"] : [])];
  return new Promise((done, failed) => {
    const child = spawn(host, args, {
      env: { ...env, ...variant.env },
      stdio: ["ignore", "pipe", "inherit"],
    });
    let out = "";
    child.stdout.on("data", (chunk) => (out += chunk));
    child.on("close", (code) =>
      code === 0 ? done(JSON.parse(out)) : failed(new Error(`${variant.name}: exit ${code}`)),
    );
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const load = () =>
  loadavg()
    .map((value) => value.toFixed(2))
    .join(", ");

const scratch = mkdtempSync(join(tmpdir(), "lumenvault-bench-webkit-"));
const display = await startDisplay();
try {
  const host = join(scratch, "script_timing_host");
  const packages = execFileSync("pkg-config", ["--cflags", "--libs", "webkit2gtk-4.1", "gtk+-3.0"], {
    encoding: "utf8",
  });
  execFileSync("cc", [
    "-O2",
    "-o",
    host,
    join(root, "bench/web/script_timing_host.c"),
    ...packages.trim().split(/\s+/),
  ]);
  const page = join(scratch, "draft.html");
  const bundle = await bundleScript("bench/draftEngineBundle.ts", "LvDraftEngine");
  writeFileSync(
    page,
    `<!doctype html><meta charset="utf-8"><title>bench</title><script>${bundle.replaceAll("</script", "<\\/script")}</script>`,
  );
  const modules = join(scratch, "web-process");
  const variants = VARIANTS.filter((variant) => !variant.module || existsSync(flags.module));
  if (variants.length < VARIANTS.length) {
    console.log(`no ${flags.module}: the app's module is left out`);
  } else {
    mkdirSync(modules);
    writeFileSync(join(modules, "memory_release.so"), readFileSync(flags.module));
  }
  for (const sub of ["data", "cache", "home"]) mkdirSync(join(scratch, sub));
  const env = {
    ...process.env,
    DISPLAY: display.name,
    WEBKIT_DISABLE_DMABUF_RENDERER: "1",
    LIBGL_ALWAYS_SOFTWARE: "1",
    XDG_DATA_HOME: join(scratch, "data"),
    XDG_CACHE_HOME: join(scratch, "cache"),
    HOME: join(scratch, "home"),
  };
  for (const name of Object.keys(env)) if (name.startsWith("JSC_")) delete env[name];
  console.log(`load average at the start: ${load()}`);
  const times = new Map(variants.map((variant) => [variant.name, []]));
  const rounds = Number(flags.rounds);
  for (let round = 0; round < rounds; round += 1) {
    // Each round starts from a different variant, so none always runs first on a warming machine.
    for (let step = 0; step < variants.length; step += 1) {
      const variant = variants[(round + step) % variants.length];
      const time = await runHost(host, page, variant, env, modules);
      times.get(variant.name).push(time);
      console.log(
        `round ${round + 1} ${variant.name}: ${time.median} ms median, ${time.p95} ms p95, ${time.best} ms fastest (load ${load()})`,
      );
    }
  }
  console.log(`whole draft room update over 300 rounds after 50 warm-up rounds, medians of ${rounds} runs:`);
  for (const [name, runs] of times) {
    const fmt = (key) => median(runs.map((run) => run[key])).toFixed(1);
    console.log(
      `  ${name.padEnd(14)} ${fmt("median")} ms median, ${fmt("p95")} ms p95, ${fmt("best")} ms fastest`,
    );
  }
  console.log(`load average at the end: ${load()}`);
} finally {
  display.server.kill();
  rmSync(scratch, { recursive: true, force: true });
}
