import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import en, { type MessageKey } from "./en";

export type Locale = "en" | "tr" | "ru" | "ko" | "pt" | "es" | "fr" | "de";
export type Table = Readonly<Record<string, string>>;

export const LOCALES: readonly Locale[] = ["en", "tr", "ru", "ko", "pt", "es", "fr", "de"];

export const LOCALE_NAMES: Readonly<Record<Locale, string>> = {
  en: "English",
  tr: "Türkçe",
  ru: "Русский",
  ko: "한국어",
  pt: "Português (BR)",
  es: "Español",
  fr: "Français",
  de: "Deutsch",
};

export const LOCALE_STORAGE_KEY = "morvale-locale";

const PACK_LOADERS: Readonly<Record<Exclude<Locale, "en">, () => Promise<{ default: Table }>>> = {
  tr: () => import("./packs/tr"),
  ru: () => import("./packs/ru"),
  ko: () => import("./packs/ko"),
  pt: () => import("./packs/pt"),
  es: () => import("./packs/es"),
  fr: () => import("./packs/fr"),
  de: () => import("./packs/de"),
};

// Tables loaded in this window; a pack is fetched at most once.
const loadedTables = new Map<Locale, Table>([["en", en]]);
const pendingLoads = new Map<Locale, Promise<Table>>();

export function isLocale(value: unknown): value is Locale {
  return typeof value === "string" && (LOCALES as readonly string[]).includes(value);
}

export function isLoaded(locale: Locale): boolean {
  return loadedTables.has(locale);
}

function lookup(table: Table | undefined, key: string): string | undefined {
  return table && Object.hasOwn(table, key) ? table[key] : undefined;
}

export function translate(locale: Locale, key: MessageKey | string): string {
  return lookup(loadedTables.get(locale), key) ?? lookup(en, key) ?? key;
}

export function loadLanguagePack(locale: string): Promise<Table> {
  if (!isLocale(locale)) return Promise.reject(new Error(`unknown language: ${locale}`));
  const loaded = loadedTables.get(locale);
  if (loaded) return Promise.resolve(loaded);
  const pending = pendingLoads.get(locale);
  if (pending) return pending;
  const load = PACK_LOADERS[locale as Exclude<Locale, "en">]()
    .then((module) => {
      loadedTables.set(locale, module.default);
      return module.default;
    })
    .finally(() => pendingLoads.delete(locale));
  pendingLoads.set(locale, load);
  return load;
}

function readStoredLocale(): string | null {
  try {
    return window.localStorage.getItem(LOCALE_STORAGE_KEY);
  } catch {
    return null;
  }
}

function storeLocale(locale: Locale): void {
  try {
    window.localStorage.setItem(LOCALE_STORAGE_KEY, locale);
  } catch {
    // A window without storage still switches; the choice just does not outlive it.
  }
}

export function initialLocale(): Locale {
  const stored = readStoredLocale();
  if (isLocale(stored)) return stored;
  const language = typeof navigator === "undefined" ? "" : (navigator.language ?? "");
  const prefix = language.slice(0, 2);
  if (isLocale(prefix)) return prefix;
  if (language.toLowerCase().startsWith("pt")) return "pt";
  return "en";
}

export interface I18nValue {
  locale: Locale;
  setLocale: (locale: Locale) => void;
  t: (key: MessageKey | string) => string;
  loading: boolean;
  localeNames: Readonly<Record<Locale, string>>;
}

const OUTSIDE_PROVIDER: I18nValue = {
  locale: "en",
  setLocale: () => {},
  t: (key) => translate("en", key),
  loading: false,
  localeNames: LOCALE_NAMES,
};

const I18nContext = createContext<I18nValue>(OUTSIDE_PROVIDER);

export function useI18n(): I18nValue {
  return useContext(I18nContext);
}

function LanguageSplash({ overlay }: { overlay: boolean }) {
  return (
    <div
      className={overlay ? "i18n-boot i18n-boot-overlay" : "i18n-boot"}
      role="status"
      aria-label="Loading language pack"
    >
      <span className="i18n-boot-mark">LV</span>
      <span className="i18n-boot-dots" aria-hidden="true">
        <span />
        <span />
        <span />
      </span>
    </div>
  );
}

export function I18nProvider({ children }: { children?: ReactNode }) {
  const [locale, setCurrent] = useState<Locale>(initialLocale);
  const [loading, setLoading] = useState(() => !isLoaded(locale));
  const [revision, setRevision] = useState(0);
  // Only the first language of a window hides the page; later switches load under the splash.
  const [ready, setReady] = useState(() => isLoaded(locale));

  useEffect(() => {
    if (isLoaded(locale)) return;
    let current = true;
    loadLanguagePack(locale).then(
      () => {
        if (!current) return;
        setRevision((value) => value + 1);
        setLoading(false);
        setReady(true);
      },
      () => {
        if (!current) return;
        setCurrent("en");
        setLoading(false);
        setReady(true);
        storeLocale("en");
      },
    );
    return () => {
      current = false;
    };
  }, [locale]);

  useEffect(() => {
    document.documentElement.lang = locale === "pt" ? "pt-BR" : locale;
  }, [locale]);

  const setLocale = useCallback((next: Locale) => {
    if (!isLocale(next)) return;
    const loaded = isLoaded(next);
    setLoading(!loaded);
    if (loaded) setReady(true);
    setCurrent(next);
    storeLocale(next);
  }, []);

  const t = useCallback(
    (key: MessageKey | string) => translate(locale, key),
    // A pack arriving raises `revision`; the new `t` makes memoised children look their texts up again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [locale, revision],
  );

  const value = useMemo<I18nValue>(
    () => ({ locale, setLocale, t, loading, localeNames: LOCALE_NAMES }),
    [locale, setLocale, t, loading],
  );

  return (
    <I18nContext.Provider value={value}>
      {ready ? children : null}
      {!ready || loading ? <LanguageSplash overlay={ready} /> : null}
    </I18nContext.Provider>
  );
}
