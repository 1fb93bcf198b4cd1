import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeAnswer, type FakeBridgeHandle } from "../../test/fakeBridge";
import { loadoutPackages } from "../buildSets/packages";
import { getImportChecklist } from "./importChecklist";
import { runLoadoutImport, type ImportRequest } from "./loadoutImport";
import { testDraft } from "../../test/draft/drafts";

const t = (key: string, vars: Record<string, string | number> = {}) =>
  `${key}${Object.keys(vars).length ? JSON.stringify(vars) : ""}`;

let bridge: FakeBridgeHandle;

function install(answers: Record<string, FakeAnswer>) {
  bridge = installFakeBridge({ answers });
}

function request(patch: Partial<ImportRequest> = {}): ImportRequest {
  const pkg = loadoutPackages("jinx", testDraft({ ADC: "jinx" }))[0]!;
  return {
    champion: "jinx",
    championKey: 222,
    modeKey: "sr",
    option: { rune: pkg.rune, build: pkg.build, skillOrder: pkg.skillOrder, summoners: ["Ignite", "Flash"] },
    editedPage: null,
    optionLabel: "Draft Best",
    lobbySessionId: "lcu-gameId-1",
    flashKey: "D",
    ...patch,
  };
}

const ok = { value: { ok: true, message: "" } };
const commands = () => bridge.calls.map((call) => call.cmd).filter((cmd) => cmd.startsWith("import_"));

describe("loadout import", () => {
  beforeEach(() => localStorage.clear());
  afterEach(() => bridge.uninstall());

  it("writes runes, items and spells in order, Flash first on D, and ticks all three", async () => {
    install({ import_rune_page: ok, import_item_set: ok, import_summoner_spells: ok });
    const status = await runLoadoutImport(request(), t);
    expect(commands()).toEqual(["import_rune_page", "import_item_set", "import_summoner_spells"]);
    expect(bridge.calls.find((call) => call.cmd === "import_summoner_spells")?.args).toMatchObject({
      spell1Id: 4,
      spell2Id: 14,
    });
    expect((bridge.calls[0]!.args.page as { name: string }).name).toBe("Lumenvault · Jinx");
    expect(status).toBe('checklist.importOk{"parts":"runes + items + spells"}');
    expect(getImportChecklist("lcu-gameId-1", "jinx").checklist).toMatchObject({
      runes: true,
      items: true,
      spells: true,
    });
  });

  it("stops after a failed item set, keeping the runes ticked and never sending spells", async () => {
    install({
      import_rune_page: ok,
      import_item_set: { value: { ok: false, message: "Item set import failed (500): <b>x</b>" } },
      import_summoner_spells: ok,
    });
    const status = await runLoadoutImport(request(), t);
    expect(commands()).toEqual(["import_rune_page", "import_item_set"]);
    expect(status).toBe('import.err.runesItems{"detail":"Item set import failed (500): <b>x</b>"}');
    expect(getImportChecklist("lcu-gameId-1", "jinx").checklist).toMatchObject({
      runes: true,
      items: false,
      spells: false,
    });
  });

  it("reports failed spells as a note after a finished import", async () => {
    install({
      import_rune_page: ok,
      import_item_set: ok,
      import_summoner_spells: { value: { ok: false, message: "Could not reach the League client." } },
    });
    const status = await runLoadoutImport(request({ flashKey: "F" }), t);
    expect(bridge.calls.find((call) => call.cmd === "import_summoner_spells")?.args).toMatchObject({
      spell1Id: 14,
      spell2Id: 4,
    });
    expect(status).toBe(
      'checklist.importOk{"parts":"runes + items"} import.err.spellsNote{"detail":"Could not reach the League client."}',
    );
  });

  it("stops at a refused rune page with the client's message", async () => {
    install({ import_rune_page: { value: { ok: false, message: "League client is not running." } } });
    expect(await runLoadoutImport(request(), t)).toBe("League client is not running.");
    expect(commands()).toEqual(["import_rune_page"]);
    expect(getImportChecklist("lcu-gameId-1", "jinx").checklist.runes).toBe(false);
  });
});
