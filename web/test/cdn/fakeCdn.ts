// A loopback stand-in for the game's static-data CDN and the community mirror: the version list,
// the three data documents of two versions, the Arena augment catalogue, the ward-skin list and
// icons. Counts every request and can be told to fail a path.
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { ART_JPEG, CDN_VERSIONS, ICON_PNG, championDocument, itemDocument, runesDocument } from "./documents";
import { CLIP_PATH, championAbilityDocument, clipWebm } from "./championDocuments";
import { WARD_SKINS_PATH, arenaAugmentDocument, wardSkinsDocument } from "./mirrorDocuments";

export interface FakeCdn {
  base: string;
  requests: string[];
  /** Answers this status for the path from now on (0 restores the normal answer). */
  failPath(path: string, status: number): void;
  /** Answers this status for every path from now on (0 restores the normal answers). */
  failAll(status: number): void;
  setVersions(list: unknown): void;
  close(): Promise<void>;
}

const DATA_VERSIONS = ["16.17.1", "16.16.1"];

export interface FakeCdnOptions {
  /** The runesReforged.json of every version in place of the small broken-edged one. */
  runes?: unknown;
}

function documentFor(path: string, versions: unknown, options: FakeCdnOptions): unknown {
  if (path === "/api/versions.json") return versions;
  if (path === WARD_SKINS_PATH) return wardSkinsDocument();
  const arena = /^\/latest\/cdragon\/arena\/(\w+)\.json$/.exec(path);
  if (arena) return arenaAugmentDocument(arena[1] ?? "");
  const single = /^\/cdn\/([^/]+)\/data\/(\w+)\/champion\/(\w+)\.json$/.exec(path);
  if (single && DATA_VERSIONS.includes(single[1] ?? ""))
    return championAbilityDocument(single[2] ?? "", single[3] ?? "");
  const match = /^\/cdn\/([^/]+)\/data\/en_US\/(champion|item|runesReforged)\.json$/.exec(path);
  if (!match || !DATA_VERSIONS.includes(match[1] ?? "")) return undefined;
  const version = match[1] as string;
  if (match[2] === "champion") return championDocument(version);
  if (match[2] === "item") return itemDocument(version);
  return options.runes ?? runesDocument();
}

// Every picture a page asks the CDN or the mirror for: champion squares, items, runes, spells,
// profile icons and position icons as PNG, splash and loading art as JPEG.
function imageAt(path: string): { type: string; bytes: Buffer } | undefined {
  if (!(path.startsWith("/cdn/") || path.startsWith("/latest/game/") || path.startsWith("/latest/plugins/")))
    return undefined;
  if (path.endsWith(".png")) return { type: "image/png", bytes: ICON_PNG };
  if (path.endsWith(".jpg")) return { type: "image/jpeg", bytes: ART_JPEG };
  return undefined;
}

export async function startFakeCdn(options: FakeCdnOptions = {}): Promise<FakeCdn> {
  const requests: string[] = [];
  const failures = new Map<string, number>();
  let versions: unknown = CDN_VERSIONS;
  let everyPath = 0;
  const server: Server = createServer((request, response) => {
    const path = new URL(request.url ?? "/", "http://127.0.0.1").pathname;
    requests.push(path);
    const headers = { "Access-Control-Allow-Origin": "*" };
    const failure = failures.get(path) ?? everyPath;
    if (failure) {
      response.writeHead(failure, headers).end();
      return;
    }
    const image = imageAt(path);
    if (image) {
      response.writeHead(200, { ...headers, "Content-Type": image.type }).end(image.bytes);
      return;
    }
    if (path.startsWith("/champion-abilities/")) {
      if (path === CLIP_PATH)
        response.writeHead(200, { ...headers, "Content-Type": "video/webm" }).end(clipWebm());
      else response.writeHead(404, headers).end();
      return;
    }
    const document = documentFor(path, versions, options);
    if (document === undefined) {
      response.writeHead(404, headers).end();
      return;
    }
    response.writeHead(200, { ...headers, "Content-Type": "application/json" }).end(JSON.stringify(document));
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as AddressInfo;
  return {
    base: `http://127.0.0.1:${port}`,
    requests,
    failPath: (path, status) => {
      if (status === 0) failures.delete(path);
      else failures.set(path, status);
    },
    failAll: (status) => {
      everyPath = status;
    },
    setVersions: (list) => {
      versions = list;
    },
    close: () => new Promise<void>((resolve) => server.close(() => resolve())),
  };
}
