import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { openChromium, type ChromiumSession } from "./chromium";
import { GAME_WINDOW_VIEWS, openGameWindowView } from "./gameWindows/views";

const GOLDEN_DIR = fileURLToPath(new URL("./gameWindows/golden", import.meta.url));

// Until the shared picture check lands: byte equality of the PNG, LV_UPDATE_GOLDEN=1 writes.
function matchGolden(png: Buffer, name: string): string {
  const path = join(GOLDEN_DIR, `${name}.png`);
  if (process.env.LV_UPDATE_GOLDEN === "1") {
    mkdirSync(GOLDEN_DIR, { recursive: true });
    writeFileSync(path, png);
    return "";
  }
  if (!existsSync(path)) return `no golden ${path}`;
  if (readFileSync(path).equals(png)) return "";
  const actual = join(tmpdir(), `${name}.actual.png`);
  writeFileSync(actual, png);
  return `differs from ${path} (actual: ${actual})`;
}

describe("game-window views at their window sizes", () => {
  let session: ChromiumSession;
  const base = inject("pageBase");

  beforeAll(async () => {
    session = await openChromium();
  });
  afterAll(async () => {
    await session?.close();
  });

  it.each(GAME_WINDOW_VIEWS.map((view) => [view.name, view] as const))("%s", async (name, view) => {
    const { page, errors } = await openGameWindowView(session.context, base, view);
    const target = view.element ? page.locator(view.element).first() : page;
    const png = await target.screenshot({ animations: "disabled", omitBackground: view.transparent === true });
    expect(matchGolden(png, name)).toBe("");
    expect(errors).toEqual([]);
    await page.close();
  });
});
