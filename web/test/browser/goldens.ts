// Screenshot goldens: a page's picture compared with a PNG kept in goldens/, within a small
// tolerance for anti-aliasing. LV_UPDATE_GOLDEN=1 writes the picture as the new golden instead, as
// the HUD goldens do; look at every rewritten golden before committing it.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import type { Page } from "playwright-core";

export const GOLDEN_FOLDER = resolve(fileURLToPath(new URL("goldens", import.meta.url)));

/** A channel may differ by this much before the pixel counts as changed (anti-aliasing, dithering). */
const CHANNEL_TOLERANCE = 24;
/** Share of changed pixels a picture may have and still match its golden. */
const PIXEL_TOLERANCE = 0.001;

export interface PixelDifference {
  width: number;
  height: number;
  /** Pixels with a channel further off than the tolerance; -1 when the sizes differ. */
  changed: number;
}

/** Decodes both PNGs in the page (Chromium's own decoder) and counts the pixels that differ. */
export async function comparePngs(page: Page, actual: Buffer, expected: Buffer): Promise<PixelDifference> {
  return page.evaluate(
    async ({ actual, expected, tolerance }) => {
      const pixels = async (base64: string) => {
        const bytes = Uint8Array.from(atob(base64), (char) => char.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }), {
          colorSpaceConversion: "none",
          premultiplyAlpha: "none",
        });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d") as OffscreenCanvasRenderingContext2D;
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const [a, b] = await Promise.all([pixels(actual), pixels(expected)]);
      if (a.width !== b.width || a.height !== b.height)
        return { width: a.width, height: a.height, changed: -1 };
      let changed = 0;
      for (let i = 0; i < a.data.length; i += 4) {
        for (let c = 0; c < 4; c += 1) {
          if (Math.abs((a.data[i + c] ?? 0) - (b.data[i + c] ?? 0)) > tolerance) {
            changed += 1;
            break;
          }
        }
      }
      return { width: a.width, height: a.height, changed };
    },
    {
      actual: actual.toString("base64"),
      expected: expected.toString("base64"),
      tolerance: CHANNEL_TOLERANCE,
    },
  );
}

/**
 * Compares the window's picture with goldens/<name>.png: "" when it matches (or was rewritten
 * on purpose), else what differs and where the actual picture was saved.
 */
export async function matchGolden(page: Page, comparer: Page, name: string): Promise<string> {
  const picture = await page.screenshot({ animations: "disabled", caret: "hide", scale: "css" });
  return matchGoldenPicture(picture, comparer, name);
}

/**
 * As `matchGolden`, for a picture already taken (of one element, or without a background).
 * `pixelTolerance` is the share of changed pixels allowed, where text is drawn by another engine.
 */
export async function matchGoldenPicture(
  picture: Buffer,
  comparer: Page,
  name: string,
  pixelTolerance = PIXEL_TOLERANCE,
): Promise<string> {
  const path = join(GOLDEN_FOLDER, `${name}.png`);
  if (process.env.LV_UPDATE_GOLDEN === "1") {
    mkdirSync(GOLDEN_FOLDER, { recursive: true });
    writeFileSync(path, picture);
    return "";
  }
  if (!existsSync(path)) return `no golden ${path}; LV_UPDATE_GOLDEN=1 writes it`;
  const difference = await comparePngs(comparer, picture, readFileSync(path));
  const allowed = Math.floor(difference.width * difference.height * pixelTolerance);
  if (difference.changed >= 0 && difference.changed <= allowed) return "";
  const saved = join(tmpdir(), `${name}.actual.png`);
  writeFileSync(saved, picture);
  const what =
    difference.changed < 0 ? "the size differs" : `${difference.changed} pixels differ (${allowed} allowed)`;
  return `${what} from ${path} (actual: ${saved})`;
}
