// @vitest-environment node
// The statistics service's address and token come from the environment when Vite builds.
import { fileURLToPath } from "node:url";
import { build, loadConfigFromFile, type Rollup } from "vite";
import { afterEach, describe, expect, it } from "vitest";

const webRoot = fileURLToPath(new URL("..", import.meta.url));
const saved = { url: process.env.LV_STATS_URL, token: process.env.LV_STATS_TOKEN };

function restore(name: string, value: string | undefined) {
  if (value === undefined) delete process.env[name];
  else process.env[name] = value;
}

interface BuiltInstance {
  statsServiceConfigured: boolean;
  statsServiceBaseUrl: string;
  maker_api: { token: string; configured: boolean };
}

/** Builds the configured instance with the project's own build settings and loads it. */
async function buildInstance(env: { url?: string; token?: string }): Promise<BuiltInstance> {
  restore("LV_STATS_URL", env.url);
  restore("LV_STATS_TOKEN", env.token);
  const loaded = await loadConfigFromFile(
    { command: "build", mode: "production" },
    `${webRoot}vite.config.ts`,
  );
  const output = (await build({
    configFile: false,
    root: webRoot,
    logLevel: "warn",
    define: loaded?.config.define,
    build: {
      write: false,
      minify: false,
      lib: { entry: `${webRoot}src/stats/dataProviderInstance.ts`, formats: ["es"] },
    },
  })) as Rollup.RollupOutput[];
  const chunk = output[0]?.output.find((item) => item.type === "chunk") as Rollup.OutputChunk;
  return (await import(
    `data:text/javascript;base64,${Buffer.from(chunk.code).toString("base64")}`
  )) as BuiltInstance;
}

describe("statistics service build settings", () => {
  afterEach(() => {
    restore("LV_STATS_URL", saved.url);
    restore("LV_STATS_TOKEN", saved.token);
  });

  it("takes the address and token from LV_STATS_URL and LV_STATS_TOKEN", async () => {
    const instance = await buildInstance({ url: " https://stats.example.test/ ", token: "ab".repeat(32) });
    expect(instance.statsServiceConfigured).toBe(true);
    expect(instance.statsServiceBaseUrl).toBe("https://stats.example.test");
    expect(instance.maker_api.token).toBe("ab".repeat(32));
  });

  it("is not configured without an address, or with a plain-HTTP one off loopback", async () => {
    expect((await buildInstance({})).statsServiceConfigured).toBe(false);
    const plain = await buildInstance({ url: "http://stats.example.test", token: "ab".repeat(32) });
    expect(plain.statsServiceConfigured).toBe(false);
    expect(plain.maker_api.configured).toBe(false);
  });
});
