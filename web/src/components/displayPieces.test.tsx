import { act } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../test/render";
import { setStaticDataAddresses } from "../config/addresses";
import en from "../i18n/en";
import { setCurrentDataVersion } from "../staticData/dataVersion";
import { fillTemplate } from "../i18n/fillTemplate";
import { ImageWithFallback } from "./ImageWithFallback";
import { ChampionPortrait, ItemToken, itemInitials } from "./ui";
import { TrustStrip } from "./TrustStrip";

const CDN = "http://127.0.0.1:9";
let shown: Rendered | null = null;

beforeEach(() => {
  setStaticDataAddresses({ cdn: CDN });
  setCurrentDataVersion("16.17.1");
});

afterEach(() => {
  shown?.unmount();
  shown = null;
  setStaticDataAddresses({});
  setCurrentDataVersion(null);
});

const fire = (element: Element | null | undefined, type: "load" | "error") =>
  act(() => void element?.dispatchEvent(new Event(type)));

describe("fillTemplate", () => {
  it.each([
    ["{count} matches on {patch}", { count: 3, patch: "26.17" }, "empty", "3 matches on 26.17"],
    ["{missing} left", {}, "empty", " left"],
    ["{missing} left", {}, "keep", "{missing} left"],
    ["{a}{a}", { a: "x" }, "keep", "xx"],
    ["{a} and {b}", { a: 0, b: null }, "keep", "0 and {b}"],
    ["{constructor}", {}, "empty", ""],
    ["{constructor}", {}, "keep", "{constructor}"],
    ["no keys", { a: 1 }, "empty", "no keys"],
  ] as const)("%s (%s)", (text, values, missing, expected) => {
    expect(fillTemplate(text, values, missing)).toBe(expected);
  });
});

describe("display pieces", () => {
  it("shows a shimmer until the image loads and the fallback once it fails", async () => {
    shown = await render(
      <ImageWithFallback src="http://127.0.0.1:9/a.png" alt="A" fallback={<b>fallback</b>} />,
    );
    const image = shown.container.querySelector("img");
    expect(image?.getAttribute("loading")).toBe("lazy");
    expect(shown.container.querySelector("[data-testid=image-shimmer]")).not.toBeNull();
    await fire(image, "load");
    expect(shown.container.querySelector("[data-testid=image-shimmer]")).toBeNull();
    await fire(image, "error");
    expect(shown.container.querySelector("img")).toBeNull();
    expect(shown.container.textContent).toBe("fallback");
  });

  it("shows the fallback without a source", async () => {
    shown = await render(<ImageWithFallback src={null} alt="A" fallback="none" />);
    expect(shown.container.textContent).toBe("none");
  });

  it("shows a champion's square icon and, when it fails, initials with the role for large sizes", async () => {
    shown = await render(<ChampionPortrait id="miss-fortune" size="lg" />);
    const image = shown.container.querySelector("img");
    expect(image?.getAttribute("src")).toBe(`${CDN}/cdn/16.17.1/img/champion/MissFortune.png`);
    await fire(image, "error");
    expect(shown.container.textContent).toBe("MFBOT");
  });

  it("names a champion by its display name, not its key, with the name cut only visually", async () => {
    shown = await render(<ChampionPortrait id="MissFortune" size="sm" showName="side" detail="Bottom" />);
    const name = shown.container.querySelector("[title='Miss Fortune']");
    expect(name?.textContent).toBe("Miss Fortune");
    // The visible name speaks for the picture; the image adds no second reading of it.
    expect(shown.container.querySelector("img")?.getAttribute("alt")).toBe("");
    await fire(shown.container.querySelector("img"), "error");
    expect(shown.container.querySelector("[data-testid=portrait-fallback]")?.textContent).toBe("MF");
  });

  it("leaves the role out of a medium avatar", async () => {
    shown = await render(<ChampionPortrait id="thresh" />);
    await fire(shown.container.querySelector("img"), "error");
    expect(shown.container.textContent).toBe("TH");
  });

  it("shows only initials for an item name without a known id", async () => {
    shown = await render(<ItemToken name="Made-up Blade of Dawn" compact />);
    expect(shown.container.querySelector("img")).toBeNull();
    expect(shown.container.textContent).toBe("MBO");
    expect(shown.container.querySelector("[data-testid=item-token]")?.getAttribute("title")).toBe(
      "Made-up Blade of Dawn",
    );
  });

  it("shows a known item's icon and its name unless compact", async () => {
    shown = await render(<ItemToken name="Infinity Edge" />);
    expect(shown.container.querySelector("img")?.getAttribute("src")).toBe(
      `${CDN}/cdn/16.17.1/img/item/3031.png`,
    );
    expect(shown.container.querySelector("[data-testid=item-token-name]")?.textContent).toBe("Infinity Edge");
  });

  it.each([
    ["Rabadon's Deathcap", "RD"],
    ["B. F. Sword", "BFS"],
    ["Jak'Sho, The Protean", "JTP"],
    ["Blade of the Ruined King", "BOT"],
  ])("initials of %s are %s", (name, initials) => {
    expect(itemInitials(name)).toBe(initials);
  });

  it("shows the trust notice with its three points", async () => {
    shown = await render(<TrustStrip />);
    const text = shown.container.textContent ?? "";
    for (const key of [
      "trust.title",
      "trust.body",
      "trust.item.click",
      "trust.item.readonly",
      "trust.item.noAuto",
    ]) {
      expect(text).toContain(en[key as keyof typeof en]);
    }
    expect(shown.container.querySelectorAll("li")).toHaveLength(3);
  });
});
