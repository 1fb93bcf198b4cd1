import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { record } from "../../test/personal/records";
import { render, waitFor, type Rendered } from "../../test/render";
import { learnBuilds } from "../builds/learnBuilds";
import { CreativeBuildsCard } from "./CreativeBuildsCard";

const SPIRIT_VISAGE = 3065;
// Ten won Jinx games opening with an item the engine never suggests for her.
const RECORDS = Array.from({ length: 10 }, (_, index) =>
  record(index, {
    win: true,
    perks: {
      primaryTree: 8000,
      subTree: 8100,
      selected: [8008, 9111, 9104, 8014, 8139, 8135, 5005, 5008, 5011],
    },
    tl: {
      purchases: [
        [1055, 0],
        [3006, 6],
        [SPIRIT_VISAGE, 10],
        [3031, 16],
      ],
      skills: [],
      cs: [],
      gold: [],
      killsBy: [],
    },
  }),
);
const MEMORY = learnBuilds(RECORDS, { currentPatch: "16.16", gameMode: "sr" });

let view: Rendered | null = null;
let bridge: FakeBridgeHandle | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
  bridge?.uninstall();
  bridge = null;
});

const buttons = () => [...view!.container.querySelectorAll<HTMLButtonElement>(".creative-imports button")];

describe("creative builds card", () => {
  it("lists the personal discovery and offers no import outside the shell", async () => {
    view = await render(
      <CreativeBuildsCard
        memory={MEMORY}
        cloud={null}
        records={RECORDS}
        emptyState={<p className="none" />}
      />,
    );
    const row = view.container.querySelector(".creative-row[data-source=personal]");
    expect(row?.querySelector(".creative-item")?.textContent).toBe("Spirit Visage");
    expect(buttons().every((button) => button.disabled)).toBe(true);
    expect(view.container.querySelector(".creative-imports .muted-text")?.textContent).toBe(
      "Import works in the desktop app.",
    );
  });

  it("shows the empty state without discoveries", async () => {
    view = await render(
      <CreativeBuildsCard memory={null} cloud={null} records={[]} emptyState={<p className="none" />} />,
    );
    expect(view.container.querySelector(".none")).not.toBeNull();
  });

  it("imports the item set through the bridge, both buttons disabled while it runs", async () => {
    let finish: (value: unknown) => void = () => undefined;
    bridge = installFakeBridge({
      answers: { import_item_set: () => new Promise((resolve) => (finish = resolve)) },
    });
    view = await render(<CreativeBuildsCard memory={MEMORY} cloud={null} records={RECORDS} />);
    const [runes, items] = buttons();
    expect(items!.disabled).toBe(false);
    await act(async () => items!.click());
    expect([runes!.disabled, items!.disabled]).toEqual([true, true]);
    await waitFor(() => expect(bridge!.calls.some((call) => call.cmd === "import_item_set")).toBe(true));
    const set = bridge.calls.find((call) => call.cmd === "import_item_set")!.args.set as {
      associatedChampions: number[];
      blocks: Array<{ title: string; items: number[] }>;
    };
    expect(set.associatedChampions).toEqual([222]);
    expect(set.blocks.some((block) => block.items.includes(SPIRIT_VISAGE))).toBe(true);
    await act(async () => finish({ ok: true, message: "done" }));
    await waitFor(() =>
      expect(view!.container.querySelector(".creative-import-result")?.textContent).toBe(
        "Imported to the client.",
      ),
    );
    expect(buttons().every((button) => !button.disabled)).toBe(true);
  });

  it("imports the champion's rune page named after the champion, with the learned keystone", async () => {
    bridge = installFakeBridge({
      answers: { import_rune_page: { value: { ok: false, message: "League client is not running." } } },
    });
    view = await render(<CreativeBuildsCard memory={MEMORY} cloud={null} records={RECORDS} />);
    await act(async () => buttons()[0]!.click());
    await waitFor(() =>
      expect(view!.container.querySelector(".creative-import-result")?.textContent).toBe(
        "League client is not running.",
      ),
    );
    const page = bridge.calls.find((call) => call.cmd === "import_rune_page")!.args.page as {
      name: string;
      selectedPerkIds: number[];
    };
    expect(page.name).toBe("Lumenvault · Jinx");
    expect(page.selectedPerkIds[0]).toBe(8008);
  });
});
