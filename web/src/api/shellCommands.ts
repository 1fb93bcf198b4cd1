// Small desktop commands: links, autostart, the scoreboard key and Discord presence.
import { callOr, callQuietly, callSucceeded, invokeCommand, isDesktopShell } from "./invoke";

export async function openExternalLink(url: string): Promise<void> {
  if (!isDesktopShell()) {
    window.open(url, "_blank", "noopener,noreferrer");
    return;
  }
  try {
    await invokeCommand("open_external_url", { url });
  } catch {
    // The shell refused a link outside its allow-list; a page-opened window would be refused as
    // well, so there is nothing to fall back to.
  }
}

export const setAutostart = (enabled: boolean) => callSucceeded("set_autostart", { enabled });

export const isScoreboardKeyHeld = () => callOr<boolean>(() => false, "is_scoreboard_key_held");

export interface DiscordPresenceExtra {
  largeImage?: string | null;
  startUnix?: number | null;
}

export function updateDiscordPresence(
  state: string,
  details: string,
  smallIcon?: string | null,
  extra?: DiscordPresenceExtra | null,
): Promise<void> {
  return callQuietly("update_discord_presence", {
    state,
    details,
    smallIcon: smallIcon ?? null,
    largeImage: extra?.largeImage ?? null,
    startUnix: extra?.startUnix ?? null,
  });
}

export const clearDiscordPresence = () => callQuietly("clear_discord_presence");
