// The main window's account state: the book, the linked account and the link status, with the
// handlers the home page and the client poll call.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import type { RegionId } from "../prefs/userPrefs";
import {
  activeAccount,
  clearAccounts,
  readAccountBook,
  removeAccount,
  selectAccount,
  setAccountHidden,
  setAccountRegion,
  type AccountBook,
} from "./accountBook";
import {
  handleClientAccount,
  linkAccountManually,
  type AccountService,
  type ClientAccount,
} from "./accountFlows";

export type AccountStatus = "linked" | "unlinked" | "demo" | "loading" | "error";

export interface LinkedAccount {
  puuid: string;
  gameName: string;
  tagLine: string;
}

export const DEMO_PUUID = "DEMO_PUUID";
export const ACCOUNT_ERROR_KEY = "account.error";

export interface AccountBookOptions {
  service: AccountService | null;
  preferenceRegion: RegionId;
  /** Stores a new preference region and hands it to the statistics client. */
  changePreferenceRegion(region: RegionId): void;
  moveArchiveOwner(from: string, to: string): Promise<number>;
}

export interface AccountBookState {
  book: AccountBook;
  linked: LinkedAccount | null;
  status: AccountStatus;
  errorKey: string | null;
  autoSwitchHint: boolean;
  ownId: string;
  onClientAccount(account: ClientAccount): Promise<void>;
  linkManually(gameName: string, tagLine: string, region: RegionId): Promise<void>;
  select(puuid: string): void;
  setRegion(puuid: string, region: RegionId): void;
  remove(puuid: string): void;
  hide(puuid: string): void;
  unhide(puuid: string): void;
  unlinkAll(): void;
}

const linkedOf = (book: AccountBook): LinkedAccount | null => {
  const entry = activeAccount(book);
  return entry ? { puuid: entry.puuid, gameName: entry.gameName, tagLine: entry.tagLine } : null;
};

export function useAccountBook(options: AccountBookOptions): AccountBookState {
  const idleStatus: AccountStatus = options.service ? "unlinked" : "demo";
  const [book, setBook] = useState<AccountBook>(() => readAccountBook());
  const [status, setStatus] = useState<AccountStatus>(() => (activeAccount(book) ? "linked" : idleStatus));
  const [errorKey, setErrorKey] = useState<string | null>(null);
  const [autoSwitchHint, setAutoSwitchHint] = useState(false);
  const linked = useMemo(() => linkedOf(book), [book]);
  const ownId = linked?.puuid ?? DEMO_PUUID;

  const latest = useRef({ options, ownId, idleStatus });
  useEffect(() => {
    latest.current = { options, ownId, idleStatus };
  }, [options, ownId, idleStatus]);

  const applyBook = useCallback((next: AccountBook, fromClient: boolean) => {
    const { options: current, idleStatus: idle } = latest.current;
    setBook(next);
    const entry = activeAccount(next);
    if (!entry) {
      setStatus(idle);
      setAutoSwitchHint(false);
      return;
    }
    setStatus("linked");
    setErrorKey(null);
    setAutoSwitchHint(fromClient);
    if (entry.region !== current.preferenceRegion) current.changePreferenceRegion(entry.region);
  }, []);

  const deps = useCallback(() => {
    const { options: current } = latest.current;
    return {
      service: current.service,
      moveArchiveOwner: current.moveArchiveOwner,
      preferenceRegion: () => latest.current.options.preferenceRegion,
    };
  }, []);

  const onClientAccount = useCallback(
    async (account: ClientAccount) => {
      const outcome = await handleClientAccount(account, latest.current.ownId, deps());
      if (outcome.kind === "switch") applyBook(outcome.book, true);
      if (outcome.kind === "store") {
        setBook(outcome.book);
        if (outcome.region) latest.current.options.changePreferenceRegion(outcome.region);
      }
    },
    [applyBook, deps],
  );

  const linkManually = useCallback(
    async (gameName: string, tagLine: string, region: RegionId) => {
      setStatus("loading");
      setErrorKey(null);
      const next = await linkAccountManually(gameName, tagLine, region, deps());
      if (next) {
        applyBook(next, false);
        setAutoSwitchHint(false);
        return;
      }
      setStatus("error");
      setErrorKey(ACCOUNT_ERROR_KEY);
    },
    [applyBook, deps],
  );

  const select = useCallback(
    (puuid: string) => {
      applyBook(selectAccount(puuid), false);
    },
    [applyBook],
  );
  const setRegion = useCallback((puuid: string, region: RegionId) => {
    const next = setAccountRegion(puuid, region);
    setBook(next);
    if (next.activePuuid === puuid) latest.current.options.changePreferenceRegion(region);
  }, []);
  const remove = useCallback((puuid: string) => applyBook(removeAccount(puuid), false), [applyBook]);
  const hide = useCallback((puuid: string) => applyBook(setAccountHidden(puuid, true), false), [applyBook]);
  const unhide = useCallback(
    (puuid: string) => applyBook(setAccountHidden(puuid, false), false),
    [applyBook],
  );
  const unlinkAll = useCallback(() => {
    clearAccounts();
    setBook(readAccountBook());
    setStatus(latest.current.idleStatus);
    setErrorKey(null);
    setAutoSwitchHint(false);
  }, []);

  return {
    book,
    linked,
    status,
    errorKey,
    autoSwitchHint,
    ownId,
    onClientAccount,
    linkManually,
    select,
    setRegion,
    remove,
    hide,
    unhide,
    unlinkAll,
  };
}
