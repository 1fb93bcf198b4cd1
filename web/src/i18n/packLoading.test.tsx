import { act, useEffect } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { render, waitFor } from "../../test/render";
import { I18nProvider, useI18n, type I18nValue } from "./I18nContext";

const gate = vi.hoisted(() => {
  let open: () => void = () => {};
  const opened = new Promise<void>((resolve) => (open = resolve));
  return { open: () => open(), opened };
});

vi.mock("./packs/ko", () => {
  throw new Error("pack fetch failed");
});

vi.mock("./packs/es", async () => {
  await gate.opened;
  return { default: { "history.q.other": "Otra" } };
});

vi.mock("./packs/fr", async () => {
  await gate.opened;
  return { default: { "history.q.other": "Autre" } };
});

const probe: { value: I18nValue | null } = { value: null };
function Probe() {
  const value = useI18n();
  useEffect(() => {
    probe.value = value;
  });
  return <span data-probe>{value.t("history.q.other")}</span>;
}

const splash = (container: HTMLElement) => container.querySelector('[role="status"]');

afterEach(() => window.localStorage.clear());

describe("language pack loading", () => {
  it("falls back to English and stores en when the pack fails", async () => {
    window.localStorage.setItem("morvale-locale", "ko");
    const view = await render(
      <I18nProvider>
        <Probe />
      </I18nProvider>,
    );
    await waitFor(() => expect(probe.value?.locale).toBe("en"));
    expect(view.container.querySelector("[data-probe]")?.textContent).toBe("Other");
    expect(splash(view.container)).toBeNull();
    expect(window.localStorage.getItem("morvale-locale")).toBe("en");
    expect(document.documentElement.lang).toBe("en");
    view.unmount();
  });

  it("shows only the splash while the stored language is on its way", async () => {
    window.localStorage.setItem("morvale-locale", "es");
    const view = await render(
      <I18nProvider>
        <Probe />
      </I18nProvider>,
    );
    expect(view.container.querySelector("[data-probe]")).toBeNull();
    expect(splash(view.container)?.getAttribute("aria-label")).toBe("Loading language pack");
    expect(splash(view.container)?.className).toBe("i18n-boot");
    expect(splash(view.container)?.textContent).toBe("LV");
    view.unmount();
  });

  it("keeps the page under the splash on a switch and drops a pack that arrives too late", async () => {
    vi.spyOn(window.navigator, "language", "get").mockReturnValue("en-US");
    const view = await render(
      <I18nProvider>
        <Probe />
      </I18nProvider>,
    );
    await act(async () => probe.value?.setLocale("es"));
    expect(splash(view.container)?.className).toBe("i18n-boot i18n-boot-overlay");
    await act(async () => probe.value?.setLocale("en"));
    expect(splash(view.container)).toBeNull();
    await act(async () => probe.value?.setLocale("fr"));
    expect(probe.value?.loading).toBe(true);
    expect(view.container.querySelector("[data-probe]")?.textContent).toBe("Other");

    gate.open();
    await waitFor(() => expect(probe.value?.loading).toBe(false));
    expect(probe.value?.locale).toBe("fr");
    expect(splash(view.container)).toBeNull();
    expect(view.container.querySelector("[data-probe]")?.textContent).toBe("Autre");
    expect(window.localStorage.getItem("morvale-locale")).toBe("fr");
    view.unmount();
  });
});
