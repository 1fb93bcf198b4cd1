// The archive and static-data cache files. Readers and writers let native errors through: the
// archive front and the static-data loader decide what a lease or generation error means.
import { emptyArchiveChunk, type ArchiveChunk, type ArchiveTicket, type FileStat } from "./fallbacks";
import { callOr, callQuietly, errorText, invokeCommand, isDesktopShell } from "./invoke";

export interface ArchiveWriteEntry {
  name: string;
  text: string;
}

const statOrNull = (name: string, args: Record<string, unknown>) =>
  callOr<FileStat | null>(() => null, name, args);

export async function archiveRead(name: string): Promise<string> {
  if (!isDesktopShell()) return "";
  return invokeCommand<string>("archive_read", { name });
}

export async function archiveReadChunk(
  name: string,
  offset: number,
  maxBytes: number,
): Promise<ArchiveChunk> {
  if (!isDesktopShell()) return emptyArchiveChunk();
  return invokeCommand<ArchiveChunk>("archive_read_chunk", { name, offset, maxBytes });
}

export async function archiveBegin(): Promise<ArchiveTicket | null> {
  if (!isDesktopShell()) return null;
  return invokeCommand<ArchiveTicket | null>("archive_begin", {});
}

export async function archiveRelease(ticket: ArchiveTicket | null | undefined): Promise<void> {
  if (!ticket) return;
  await callQuietly("archive_release", { ticket });
}

export async function archiveAppend(
  name: string,
  text: string,
  ticket?: ArchiveTicket | null,
): Promise<void> {
  if (!isDesktopShell()) return;
  await invokeCommand("archive_append", { name, text, ticket: ticket ?? null });
}

export async function archiveWrite(name: string, text: string, ticket?: ArchiveTicket | null): Promise<void> {
  if (!isDesktopShell()) return;
  await invokeCommand("archive_write", { name, text, ticket: ticket ?? null });
}

export async function archiveTransaction(
  writes: readonly ArchiveWriteEntry[],
  ticket?: ArchiveTicket | null,
): Promise<void> {
  if (!isDesktopShell()) return;
  await invokeCommand("archive_transaction", { writes, ticket: ticket ?? null });
}

/** The new archive generation inside the shell; nothing outside it. */
export async function archiveClearAll(): Promise<number | undefined> {
  if (!isDesktopShell()) return undefined;
  return invokeCommand<number>("archive_clear_all", {});
}

export const archiveStat = (name: string) => statOrNull("archive_stat", { name });

export async function archiveRemove(name: string, ticket?: ArchiveTicket | null): Promise<void> {
  if (!isDesktopShell()) return;
  await invokeCommand("archive_remove", { name, ticket: ticket ?? null });
}

export async function cacheRead(name: string): Promise<string> {
  if (!isDesktopShell()) return "";
  return invokeCommand<string>("ddragon_cache_read", { name });
}

export async function cacheWrite(name: string, text: string): Promise<void> {
  if (!isDesktopShell()) return;
  await invokeCommand("ddragon_cache_write", { name, text });
}

export const cacheStat = (name: string) => statOrNull("ddragon_cache_stat", { name });
export const cacheClear = () => callOr<number>(() => 0, "ddragon_cache_clear");

// A failing lease must never block a refresh, so every failure grants it.
export const tryAcquireRefreshLease = (owner: string, ttlMs: number) =>
  callOr<boolean>(() => true, "ddragon_refresh_try_acquire", { owner, ttlMs });

export const releaseRefreshLease = (owner: string) => callQuietly("ddragon_refresh_release", { owner });

export const isStaleGenerationError = (error: unknown): boolean =>
  errorText(error).includes("archive-stale-generation");
export const isArchiveBusyError = (error: unknown): boolean => errorText(error).includes("archive-busy");
