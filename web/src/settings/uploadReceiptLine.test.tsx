import { afterEach, describe, expect, it } from "vitest";
import { RECEIPTS_KEY } from "../uploads/uploadKeys";
import { render, waitFor, type Rendered } from "../../test/render";
import { I18nProvider, LOCALE_STORAGE_KEY } from "../i18n/I18nContext";
import { UploadReceiptLine } from "./UploadReceiptLine";

const AT = Date.UTC(2026, 4, 1, 12, 30);
const receipt = (status: string | null, reasons?: Record<string, number>) => ({
  at: AT,
  metaMatches: 3,
  synergyMatches: 2,
  remaining: 7,
  rejectedBatches: 0,
  status,
  ...(reasons ? { reasons } : {}),
});

describe("upload receipt line", () => {
  let shown: Rendered | null = null;
  afterEach(() => {
    shown?.unmount();
    shown = null;
    localStorage.clear();
  });

  it("shows nothing before the first round", async () => {
    shown = await render(<UploadReceiptLine />);
    expect(shown.container.textContent).toBe("");
  });

  it.each([
    [null, undefined, "Last upload delivered", false, null],
    ["transport-failed", undefined, "Last upload could not reach the service", true, null],
    [
      "rows-rejected",
      { "no-role": 3, short: 1 },
      "The service refused part of the last upload",
      true,
      "Held back: no-role ×3 · short ×1",
    ],
  ])("status %s reads as its title", async (status, reasons, title, warn, reasonLine) => {
    localStorage.setItem(RECEIPTS_KEY, JSON.stringify([receipt("no-rows"), receipt(status, reasons)]));
    shown = await render(<UploadReceiptLine />);
    const line = shown.container.querySelector<HTMLElement>("[role=status]");
    expect(line?.querySelector("strong")?.textContent).toBe(title);
    expect(line?.dataset.tone === "warn").toBe(warn);
    const texts = [...(line?.querySelectorAll("p") ?? [])].map((p) => p.textContent);
    const when = new Intl.DateTimeFormat("en-US", { dateStyle: "medium", timeStyle: "short" }).format(AT);
    expect(texts[0]).toBe(`Last round: 5 matches · 7 pending · ${when}`);
    expect(texts[1] ?? null).toBe(reasonLine);
  });

  it("writes the round's time in the app's language, whatever the machine's", async () => {
    localStorage.setItem(LOCALE_STORAGE_KEY, "de");
    localStorage.setItem(RECEIPTS_KEY, JSON.stringify([receipt(null)]));
    shown = await render(
      <I18nProvider>
        <UploadReceiptLine />
      </I18nProvider>,
    );
    const when = new Intl.DateTimeFormat("de-DE", { dateStyle: "medium", timeStyle: "short" }).format(AT);
    await waitFor(() => expect(shown?.container.querySelector("p")?.textContent).toContain(when));
  });
});
