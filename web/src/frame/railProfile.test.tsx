import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../test/render";
import { I18nProvider } from "../i18n/I18nContext";
import type { LinkedAccount } from "../account/useAccountBook";
import { RailProfile } from "./RailProfile";

let shown: Rendered | null = null;
afterEach(() => {
  shown?.unmount();
  shown = null;
});

const account = (gameName: string, tagLine: string) =>
  ({ puuid: "p".repeat(78), gameName, tagLine, region: "tr1" }) as LinkedAccount;

describe("the rail's account tile", () => {
  it.each([
    ["a linked account", account("ayla", "TR1"), "tr1", ["A", "ayla", "#TR1 · TR1"]],
    ["a name that starts lower case elsewhere", account("élan", "EUW"), "euw1", ["É", "élan", "#EUW · EUW1"]],
    ["no account", null, "na1", ["L", "Demo mode", "NA1"]],
  ])("shows %s", async (_name, linked, region, [letter, name, line]) => {
    shown = await render(
      <I18nProvider>
        <RailProfile linked={linked} region={region} />
      </I18nProvider>,
    );
    const tile = shown.container.querySelector("[data-testid=rail-profile]")!;
    expect(tile.querySelector(".lv-rail-avatar")?.textContent).toBe(letter);
    expect(tile.querySelector(".lv-rail-account-name")?.textContent).toBe(name);
    expect(tile.querySelector(".lv-rail-account-region")?.textContent).toBe(line);
  });
});
