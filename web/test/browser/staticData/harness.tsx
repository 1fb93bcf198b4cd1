// A page outside the shell that runs the static-data pipeline against the address in `?cdn=`.
import { createRoot } from "react-dom/client";
import { chooseCacheBackend } from "../../../src/staticData/cacheBackends";
import { bootChampionData, refreshChampionData } from "../../../src/staticData/championSync";
import { currentDataVersion } from "../../../src/staticData/dataVersion";
import { MANIFEST_FILE } from "../../../src/staticData/manifestStore";
import { itemGold, itemName } from "../../../src/staticData/lookups";
import { parseStaticData, setParseWorkerFactory } from "../../../src/staticData/parseLauncher";
import { subscribeDataSync } from "../../../src/staticData/syncStatus";
import { ChampionPortrait, ItemToken } from "../../../src/components/ui";
import { DataSyncIndicator } from "../../../src/components/DataSyncIndicator";
import { setStaticDataAddresses } from "../../../src/config/addresses";
import { championInfo } from "../../../src/data/champions/catalogue";
import { I18nProvider } from "../../../src/i18n/I18nContext";

const cdn = new URLSearchParams(window.location.search).get("cdn");
if (cdn) setStaticDataAddresses({ cdn });

const phases: string[] = [];
subscribeDataSync((status) => phases.push(`${status.slice ?? "-"}:${status.phase}:${status.progress}`));

const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <I18nProvider>
      <DataSyncIndicator />
    </I18nProvider>,
  );
}

const harness = {
  async run() {
    const boot = await bootChampionData();
    const refresh = await refreshChampionData();
    const backend = chooseCacheBackend();
    return {
      boot,
      refresh,
      version: currentDataVersion(),
      placeholder: itemName(7050),
      gold: itemGold(3031),
      jinx: championInfo("jinx"),
      phases,
      backend: backend.kind,
      manifest: JSON.parse((await backend.read(MANIFEST_FILE)) || "null"),
    };
  },
  showIcons() {
    const host = document.createElement("div");
    host.id = "icons";
    document.body.append(host);
    createRoot(host).render(
      <>
        <ChampionPortrait id="jinx" size="lg" />
        <ItemToken name="Infinity Edge" />
      </>,
    );
  },
  useSilentWorker() {
    setParseWorkerFactory(() => new Worker("/silent-worker.js", { type: "module" }));
  },
  parseLater(kind: "items" | "champions" | "runes", json: string) {
    const outcome = { settled: false, value: null as unknown, error: null as string | null };
    parseStaticData(kind, new TextEncoder().encode(json).buffer as ArrayBuffer).then(
      (value) => Object.assign(outcome, { settled: true, value }),
      (error: Error) => Object.assign(outcome, { settled: true, error: error.message }),
    );
    return outcome;
  },
};

Object.assign(window, { harness });
