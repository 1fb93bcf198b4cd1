// What the room reports about the draft: one advice record per lobby once the pick is locked with
// its final loadout, the loadout the main window shows and pushes, and the self-test reporter's
// "draft" surface.
import { useMemo } from "react";
import { isDesktopShell } from "../api/invoke";
import { loadoutFingerprint } from "../loadout/itemSetPayload";
import { useReleaseSmokeReport } from "../releaseSmoke";
import { useDraftAdviceFeed } from "../feeds/draftFeeds";
import { adviceEntryOf } from "../feeds/draftAdvice";
import type { DraftInputs } from "./useDraftInputs";
import type { DraftLoadout } from "./useDraftLoadout";
import type { DraftSelection } from "./useDraftSelection";
import type { DraftSuggestions } from "./useDraftSuggestions";
import type { LoadoutImport } from "./useLoadoutImport";
import { useActiveLoadoutBridge } from "./useActiveLoadoutBridge";

export function useDraftReports(
  inputs: DraftInputs,
  selection: DraftSelection,
  suggestions: DraftSuggestions,
  loadout: DraftLoadout,
  loadoutImport: LoadoutImport,
) {
  const desktop = isDesktopShell();
  const { draft, locked, lobbySessionId, linked, records, prefs, synergy } = inputs;
  const { selected, stage, pool } = selection;
  const { chosenPath, option, itemPriorities, discovery } = loadout;
  const { finalReady, checklist } = loadoutImport;
  useDraftAdviceFeed(
    {
      desktop,
      liveLobby: !!draft && !!lobbySessionId,
      draftPageHandles: false,
      pickLockedWithFinalBuild: stage === "final" && finalReady && !!selected && locked === selected,
      activeLoadoutExists: !!chosenPath?.option,
    },
    lobbySessionId && selected ? `${lobbySessionId}::${selected}` : null,
    () =>
      draft && selected
        ? adviceEntryOf({
            lobbySessionId,
            owner: linked?.puuid ?? null,
            draft,
            dataPatch: draft.patchVersion,
            champion: selected,
            loadoutId: chosenPath?.pathId ?? null,
            option: chosenPath?.option ?? null,
            pool,
            bans: suggestions.banSuggestions,
            merged: null,
            personalGames: records.filter((record) => record.champion === selected).length,
          })
        : null,
  );

  const fingerprint = useMemo(
    () =>
      selected && option
        ? loadoutFingerprint({
            champion: selected,
            build: option.build,
            rune: option.rune,
            skillOrder: option.skillOrder,
            itemPriorities,
            opDiscovery: discovery,
            summoners: option.summoners,
            flashKey: prefs.flashKey,
          })
        : null,
    [selected, option, prefs.flashKey, itemPriorities, discovery],
  );
  useActiveLoadoutBridge(lobbySessionId, selected, chosenPath, fingerprint);
  useReleaseSmokeReport("draft", {
    draft,
    synergyMeta: synergy,
    pool,
    selectedChampion: selected,
    loadoutFingerprint: fingerprint,
    checklist,
    sessionId: lobbySessionId,
  });
}
