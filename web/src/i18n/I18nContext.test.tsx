import { act, useEffect } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { render, waitFor } from "../../test/render";
import {
  I18nProvider,
  LOCALES,
  LOCALE_NAMES,
  initialLocale,
  loadLanguagePack,
  translate,
  useI18n,
  type I18nValue,
} from "./I18nContext";
import { LanguageSelector } from "./LanguageSelector";

function stubLanguage(language: string) {
  vi.spyOn(window.navigator, "language", "get").mockReturnValue(language);
}

beforeEach(() => window.localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = "";
});

describe("initial language", () => {
  it.each([
    ["stored tr wins over the web view", "tr", "de-DE", "tr"],
    ["an unknown stored code is ignored", "xx", "de-DE", "de"],
    ["upper-case PT-br starts Portuguese", null, "PT-br", "pt"],
    ["pt-PT by its first two letters", null, "pt-PT", "pt"],
    ["ko-KR", null, "ko-KR", "ko"],
    ["an unknown language", null, "zh-CN", "en"],
    ["no language at all", null, "", "en"],
  ])("%s", (_name, stored, language, expected) => {
    if (stored !== null) window.localStorage.setItem("morvale-locale", stored);
    stubLanguage(language);
    expect(initialLocale()).toBe(expected);
  });

  it("treats a storage failure as no choice", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    stubLanguage("fr-CA");
    expect(initialLocale()).toBe("fr");
  });
});

describe("lookup", () => {
  it("falls back to English, then to the key", async () => {
    expect(translate("tr", "history.q.other")).toBe("Other");
    await loadLanguagePack("tr");
    expect(translate("tr", "history.q.other")).toBe("Diğer");
    expect(translate("tr", "nav.nowhere")).toBe("nav.nowhere");
    expect(translate("tr", "constructor")).toBe("constructor");
  });

  it("refuses an unknown language", async () => {
    await expect(loadLanguagePack("xx")).rejects.toThrow();
    await expect(loadLanguagePack("en")).resolves.toHaveProperty("history.q.other", "Other");
  });

  it("lists the eight languages with their names", () => {
    expect(LOCALES.map((code) => LOCALE_NAMES[code])).toEqual([
      "English",
      "Türkçe",
      "Русский",
      "한국어",
      "Português (BR)",
      "Español",
      "Français",
      "Deutsch",
    ]);
  });
});

const probe: { value: I18nValue | null } = { value: null };
function Probe() {
  const value = useI18n();
  useEffect(() => {
    probe.value = value;
  });
  return <span data-probe>{value.t("history.q.practice")}</span>;
}

describe("provider", () => {
  it("answers English outside any provider", async () => {
    await render(<Probe />);
    expect(probe.value?.locale).toBe("en");
    expect(probe.value?.loading).toBe(false);
    expect(document.querySelector("[data-probe]")?.textContent).toBe("Practice Tool");
  });

  it("shows only the splash until a stored language arrives", async () => {
    window.localStorage.setItem("morvale-locale", "pt");
    const view = await render(
      <I18nProvider>
        <Probe />
      </I18nProvider>,
    );
    await waitFor(() =>
      expect(view.container.querySelector("[data-probe]")?.textContent).toBe("Modo Treino"),
    );
    expect(view.container.querySelector(".i18n-boot")).toBeNull();
    expect(document.documentElement.lang).toBe("pt-BR");
    view.unmount();
  });

  it("switches language from the selector and stores the choice", async () => {
    stubLanguage("en-US");
    const view = await render(
      <I18nProvider>
        <LanguageSelector />
        <Probe />
      </I18nProvider>,
    );
    const select = view.container.querySelector("select")!;
    expect([...select.options].map((option) => option.value)).toEqual([...LOCALES]);
    expect(view.container.querySelector("label")?.textContent).toBe("Language");
    await act(async () => {
      select.value = "de";
      select.dispatchEvent(new Event("change", { bubbles: true }));
    });
    expect(window.localStorage.getItem("morvale-locale")).toBe("de");
    await waitFor(() => expect(view.container.querySelector("label")?.textContent).toBe("Sprache"));
    expect(select.getAttribute("title")).toBe("Deutsch");
    expect(document.documentElement.lang).toBe("de");
    view.unmount();
  });
});
