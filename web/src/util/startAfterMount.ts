// Work an effect starts once its mount holds. React's strict mode mounts every effect, undoes it
// and mounts it again at once; work started from a zero-delay timer is cancelled by that first
// undo before it asks anything, so only the lasting mount sends its requests.

/** Runs `start` from a zero-delay timer; the answered cleanup cancels it when it has not run yet. */
export function startAfterMount(start: () => void): () => void {
  const timer = setTimeout(start, 0);
  return () => clearTimeout(timer);
}
