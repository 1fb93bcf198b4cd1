import { act, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../../test/render";
import { Dialog } from "./Dialog";
import { Tabs, type TabItem } from "./Tabs";
import { Truncate } from "./Truncate";

let shown: Rendered | null = null;

afterEach(() => {
  shown?.unmount();
  shown = null;
});

const press = (target: Element | null | undefined, key: string, shiftKey = false) =>
  act(() => {
    target?.dispatchEvent(new KeyboardEvent("keydown", { key, shiftKey, bubbles: true, cancelable: true }));
  });

const click = (target: Element | null | undefined) =>
  act(() => {
    (target as HTMLElement | null)?.click();
  });

type Role = "top" | "jungle" | "mid" | "bottom";
const ROLES: ReadonlyArray<TabItem<Role>> = [
  { id: "top", label: "Top" },
  { id: "jungle", label: "Jungle", disabled: true },
  { id: "mid", label: "Mid" },
  { id: "bottom", label: "Bottom" },
];

function RoleTabs() {
  const [role, setRole] = useState<Role>("top");
  return (
    <>
      <Tabs items={ROLES} value={role} onChange={setRole} label="Role" />
      <output>{role}</output>
    </>
  );
}

describe("tabs", () => {
  const selected = () =>
    [...shown!.container.querySelectorAll('[role="tab"]')]
      .filter((tab) => tab.getAttribute("aria-selected") === "true")
      .map((tab) => tab.textContent);

  it.each([
    // Arrow keys skip the disabled tab and wrap at both ends; Home and End jump.
    [["ArrowRight"], "Mid"],
    [["ArrowRight", "ArrowRight"], "Bottom"],
    [["ArrowRight", "ArrowRight", "ArrowRight"], "Top"],
    [["ArrowLeft"], "Bottom"],
    [["ArrowDown", "ArrowUp"], "Top"],
    [["End"], "Bottom"],
    [["End", "Home"], "Top"],
    [["Enter"], "Top"],
  ])("keys %j select %s, move the focus there and keep one tab in the tab order", async (keys, expected) => {
    shown = await render(<RoleTabs />);
    for (const key of keys)
      await press(
        document.activeElement?.closest('[role="tab"]') ?? shown.container.querySelector('[role="tab"]'),
        key,
      );
    expect(selected()).toEqual([expected]);
    expect(shown.container.querySelector("output")?.textContent).toBe(expected.toLowerCase());
    if (keys[0] !== "Enter") expect(document.activeElement?.textContent).toBe(expected);
    const inTabOrder = [...shown.container.querySelectorAll('[role="tab"]')].filter(
      (tab) => tab.getAttribute("tabindex") === "0",
    );
    expect(inTabOrder.map((tab) => tab.textContent)).toEqual([expected]);
  });

  it("selects a tab on click and names the list", async () => {
    shown = await render(<RoleTabs />);
    await click([...shown.container.querySelectorAll('[role="tab"]')][3]);
    expect(selected()).toEqual(["Bottom"]);
    expect(shown.container.querySelector('[role="tablist"]')?.getAttribute("aria-label")).toBe("Role");
  });
});

function DialogHost({ onClosed }: { onClosed: () => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        Open
      </button>
      <Dialog
        open={open}
        onClose={() => {
          setOpen(false);
          onClosed();
        }}
        title="Edit page"
        closeLabel="Close"
        actions={<button type="button">Save</button>}
      >
        <input aria-label="Name" />
      </Dialog>
    </>
  );
}

describe("dialog", () => {
  it("is a labelled modal that keeps the focus inside, closes on Escape and gives the focus back", async () => {
    let closed = 0;
    shown = await render(<DialogHost onClosed={() => (closed += 1)} />);
    const opener = shown.container.querySelector("button")!;
    opener.focus();
    await click(opener);

    const dialog = shown.container.querySelector('[role="dialog"]')!;
    expect(dialog.getAttribute("aria-modal")).toBe("true");
    const title = document.getElementById(dialog.getAttribute("aria-labelledby") ?? "");
    expect(title?.textContent).toBe("Edit page");
    expect(dialog.contains(document.activeElement)).toBe(true);

    // Tab from the last control wraps to the first, Shift+Tab from the first to the last.
    const save = [...dialog.querySelectorAll("button")].find((button) => button.textContent === "Save")!;
    save.focus();
    await press(save, "Tab");
    expect(document.activeElement?.getAttribute("aria-label")).toBe("Close");
    await press(document.activeElement, "Tab", true);
    expect(document.activeElement).toBe(save);

    await press(document.activeElement, "Escape");
    expect(shown.container.querySelector('[role="dialog"]')).toBeNull();
    expect(closed).toBe(1);
    expect(document.activeElement).toBe(opener);
  });

  it("closes from its close button and from a press on the backdrop, not from one inside", async () => {
    let closed = 0;
    shown = await render(<DialogHost onClosed={() => (closed += 1)} />);
    const opener = shown.container.querySelector("button")!;
    await click(opener);
    await click(shown.container.querySelector('[aria-label="Close"]'));
    expect(closed).toBe(1);

    await click(opener);
    const dialog = shown.container.querySelector('[role="dialog"]')!;
    await act(() => void dialog.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(shown.container.querySelector('[role="dialog"]')).not.toBeNull();
    await act(() => void dialog.parentElement?.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(shown.container.querySelector('[role="dialog"]')).toBeNull();
    expect(closed).toBe(2);
  });
});

describe("truncate", () => {
  it("keeps the whole text in the title whatever is cut", async () => {
    const text = "Blade of the Ruined King and a very long name";
    shown = await render(<Truncate text={text} lines={2} />);
    const element = shown.container.firstElementChild as HTMLElement;
    expect(element.getAttribute("title")).toBe(text);
    expect(element.textContent).toBe(text);
  });
});
