// What the main window tells Discord: recomputed whole from the frame's current values, so the
// driver keeps nothing between runs; the native side drops a request equal to the last one.
import { useEffect } from "react";
import { clearDiscordPresence, updateDiscordPresence, type DiscordPresenceExtra } from "../api/shellCommands";
import { championName } from "../data/champions/catalogue";
import { gamePatchLabel } from "../data/gamePatch";
import { championSquareUrl } from "../staticData/lookups";

export type PresencePhase = "in-game" | "champ-select" | "waiting" | "client-closed" | "browser-preview";

export interface GameSession {
  mode: string;
  startUnix: number;
}

export interface PresenceInputs {
  inShell: boolean;
  enabled: boolean;
  phase: PresencePhase;
  session: GameSession | null;
  champion: string | null;
  role: string;
  region: string;
  patch: string;
}

export type PresenceRequest =
  | { kind: "none" }
  | { kind: "clear" }
  | { kind: "update"; state: string; details: string; smallIcon: string | null; extra: DiscordPresenceExtra };

const MODE_LABELS: Readonly<Record<string, string>> = {
  ARAM: "ARAM",
  KIWI: "ARAM Mayhem",
  CLASSIC: "Summoner's Rift",
  PRACTICETOOL: "Practice Tool",
  TUTORIAL: "Tutorial",
  URF: "URF",
  ARURF: "URF",
  CHERRY: "Arena",
  STRAWBERRY: "Swarm",
  NEXUSBLITZ: "Nexus Blitz",
  ULTBOOK: "Ultimate Spellbook",
};

const SEPARATOR = " \u00b7 ";

export function presenceModeLabel(mode: string | null | undefined): string {
  const key = typeof mode === "string" ? mode.toUpperCase() : "";
  return Object.hasOwn(MODE_LABELS, key) ? MODE_LABELS[key]! : "In Game";
}

export interface PresenceLookups {
  displayName(champion: string): string;
  iconUrl(champion: string): string;
}

const DEFAULT_LOOKUPS: PresenceLookups = {
  displayName: (champion) => championName(champion),
  iconUrl: (champion) => championSquareUrl(champion),
};

export function presenceRequest(
  inputs: PresenceInputs,
  lookups: PresenceLookups = DEFAULT_LOOKUPS,
): PresenceRequest {
  if (!inputs.inShell) return { kind: "none" };
  if (!inputs.enabled) return { kind: "clear" };
  const champion = inputs.champion || null;
  const largeImage = champion ? lookups.iconUrl(champion) : null;
  const name = champion ? lookups.displayName(champion) : "";
  if (inputs.phase === "in-game") {
    return {
      kind: "update",
      state: presenceModeLabel(inputs.session?.mode),
      details: name,
      smallIcon: "lv_ingame",
      extra: { largeImage, startUnix: inputs.session?.startUnix ?? null },
    };
  }
  if (inputs.phase === "champ-select") {
    return {
      kind: "update",
      state: `Champion Select${SEPARATOR}${presenceModeLabel(inputs.session?.mode)}`,
      details: `${name}${SEPARATOR}${inputs.role}`,
      smallIcon: "lv_champselect",
      extra: { largeImage, startUnix: null },
    };
  }
  return {
    kind: "update",
    state: "In Command Center",
    details: `Patch ${gamePatchLabel(inputs.patch)}`,
    smallIcon: null,
    extra: { largeImage: null, startUnix: null },
  };
}

export function sendPresence(request: PresenceRequest): void {
  if (request.kind === "clear") void clearDiscordPresence();
  if (request.kind === "update") {
    void updateDiscordPresence(request.state, request.details, request.smallIcon, request.extra);
  }
}

/** Runs once when the frame is first shown and again on every change of an input. */
export function usePresenceDriver(inputs: PresenceInputs): void {
  const { inShell, enabled, phase, session, champion, role, region, patch } = inputs;
  useEffect(() => {
    sendPresence(presenceRequest({ inShell, enabled, phase, session, champion, role, region, patch }));
  }, [inShell, enabled, phase, session, champion, role, region, patch]);
}
