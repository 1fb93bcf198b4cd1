// Sending the chosen loadout to the client: by the player's click, or by itself once per lobby and
// champion when the preference is on and the evidence and the champion's population have settled.
// Keeps the import status (cleared on a champion change) and the lobby's import checklist.
import { useCallback, useMemo, useRef, useState } from "react";
import { type RunePagePayload } from "../api/imports";
import { isDesktopShell } from "../api/invoke";
import { championNumericKey } from "../champSelect/champSelectUtils";
import { canShowFinalBuild } from "../draft";
import { useI18n } from "../i18n/I18nContext";
import { getImportChecklist, defaultChecklist } from "../loadout/importChecklist";
import { useAutoPushFeed } from "../feeds/loadoutFeeds";
import { useChampionAggregateFeed } from "../feeds/championAggregateFeed";
import { tierRoleOf } from "../feeds/statsFeeds";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import type { PanelOption } from "../draftReadouts/panelPaths";
import { loadoutImportAllowed, runLoadoutImport } from "../loadout/loadoutImport";
import { useTranslate } from "./useTranslate";
import type { DraftInputs } from "./useDraftInputs";
import type { DraftLoadout } from "./useDraftLoadout";
import type { DraftSelection } from "./useDraftSelection";
import { useStorageRevision } from "./useStorageRevision";

export type LoadoutImport = ReturnType<typeof useLoadoutImport>;

export function useLoadoutImport(inputs: DraftInputs, selection: DraftSelection, loadout: DraftLoadout) {
  const t = useTranslate();
  const { t: plain } = useI18n();
  const desktop = isDesktopShell();
  const { draft, meta, locked, lobbySessionId, prefs, region, aram, modeKey, role, evidence } = inputs;
  const { selected, stage } = selection;
  const { chosenPath, option, itemPriorities, discovery } = loadout;
  const [importStatus, setImportStatus] = useState("");
  const [statusFor, setStatusFor] = useState(selected);
  if (statusFor !== selected) {
    setStatusFor(selected);
    setImportStatus("");
  }

  // Import checklist of this lobby and champion, re-read on every storage change and after an import.
  const storageRevision = useStorageRevision([]);
  const [importRevision, setImportRevision] = useState(0);
  const checklist = useMemo(
    () => (
      void storageRevision,
      void importRevision,
      lobbySessionId && selected ? getImportChecklist(lobbySessionId, selected) : defaultChecklist()
    ),
    [lobbySessionId, selected, storageRevision, importRevision],
  );
  const readChecklist = useCallback(() => setImportRevision((value) => value + 1), []);

  const finalReady = canShowFinalBuild(draft, meta);
  const championKey = championNumericKey(selected);
  const evidenceSettled = evidence.settled;
  const importAllowed = loadoutImportAllowed({
    desktop,
    evidenceSettled,
    aram,
    modeKey,
    finalReady,
    championKey,
  });
  const [importBusy, setImportBusy] = useState(false);
  const importInFlight = useRef(false);
  const onImport = useCallback(
    async (option: PanelOption, editedPage: RunePagePayload | null) => {
      if (!importAllowed || !selected || championKey === null || importInFlight.current) return;
      importInFlight.current = true;
      setImportBusy(true);
      setImportStatus("");
      try {
        const status = await runLoadoutImport(
          {
            champion: selected,
            championKey,
            modeKey: modeKey ?? null,
            option: { ...option, itemPriorities },
            editedPage,
            optionLabel: chosenPath ? plain(chosenPath.labelKey) : "",
            lobbySessionId,
            flashKey: prefs.flashKey,
            discovery,
          },
          t,
        );
        setImportStatus(status);
      } catch (error) {
        setImportStatus(String(error));
      } finally {
        importInFlight.current = false;
        setImportBusy(false);
        readChecklist();
      }
    },
    [
      importAllowed,
      selected,
      championKey,
      modeKey,
      chosenPath,
      plain,
      lobbySessionId,
      prefs.flashKey,
      t,
      readChecklist,
      itemPriorities,
      discovery,
    ],
  );

  // The push also waits until the champion's population aggregate has settled in some window.
  const aggregate = useChampionAggregateFeed({
    champion: selected ?? "",
    role,
    tierRole: tierRoleOf(role),
    dataPatch: draft?.patchVersion ?? "",
    mode: modeKey ?? "sr",
    region,
    service: desktop && prefs.autoPushLoadout && statsServiceConfigured ? maker_api : null,
  });
  const autoPush = useAutoPushFeed(
    desktop &&
      prefs.autoPushLoadout &&
      evidenceSettled &&
      aggregate !== null &&
      !aggregate.blocking &&
      lobbySessionId &&
      stage === "final" &&
      finalReady &&
      selected &&
      locked === selected &&
      option?.build &&
      option.rune
      ? {
          sessionId: lobbySessionId,
          champion: selected,
          mode: modeKey ?? null,
          build: option.build,
          rune: option.rune,
          skillOrder: option.skillOrder ?? null,
          itemPriorities: itemPriorities ?? null,
          opDiscovery: discovery,
          summoners: option.summoners ?? null,
          flashKey: prefs.flashKey,
          populationKey: aggregate?.key ?? null,
        }
      : null,
  );
  const [seenPush, setSeenPush] = useState(autoPush);
  if (seenPush !== autoPush) {
    setSeenPush(autoPush);
    if (autoPush) {
      setImportStatus(
        t(autoPush.noteKey, autoPush.noteVars.detail ? { detail: autoPush.noteVars.detail } : undefined),
      );
      setImportRevision((value) => value + 1);
    }
  }
  return {
    checklist,
    finalReady,
    importAllowed,
    importBusy,
    importStatus,
    clearStatus: () => setImportStatus(""),
    onImport,
  };
}
