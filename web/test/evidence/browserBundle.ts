// What the two-window revision test loads into a page: a statistics client against the fake
// service and one mounted community meta hook whose state and fetches the page can read.
import { createElement } from "react";
import { createRoot } from "react-dom/client";
import {
  communityMetaBus,
  fetchCommunityMeta,
  listenRevisions,
  resetCommunityMeta,
  useCommunityMeta,
} from "../../src/evidence";
import { RiotDataProvider } from "../../src/stats/RiotDataProvider";

export const counts = { fetches: 0, heard: 0 };

function Probe({ client, patch }: { client: RiotDataProvider; patch: string }) {
  const state = useCommunityMeta(client, patch, "sr");
  return createElement("output", {
    id: "community-meta",
    "data-status": state.status,
    "data-revision": state.revision ?? "",
  });
}

/** Mounts the hook over a client whose community calls are counted. */
export function mount(base: string, patch: string): void {
  const client = new RiotDataProvider(base, "");
  const original = client.getCommunityMeta.bind(client);
  client.getCommunityMeta = (...args: Parameters<typeof original>) => {
    counts.fetches += 1;
    return original(...args);
  };
  listenRevisions(communityMetaBus, () => {
    counts.heard += 1;
  });
  const host = document.createElement("div");
  document.body.append(host);
  createRoot(host).render(createElement(Probe, { client, patch }));
}

/** A fetch through another client of this page: it publishes what it finds. */
export function fetchWithNewClient(base: string, patch: string) {
  const client = new RiotDataProvider(base, "");
  return fetchCommunityMeta((p, options) => client.getCommunityMeta(p, options), patch, "sr");
}

export const publish = (key: string, revision: string | null) =>
  communityMetaBus.publishRevision(key, revision, true);

/** What the frame does after an upload run that acknowledged meta matches. */
export const reset = () => resetCommunityMeta();
