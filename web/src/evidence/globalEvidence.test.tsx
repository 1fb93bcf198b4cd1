import { act, useState } from "react";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { render, waitFor } from "../../test/render";
import { cohortSynergyDocument } from "../../test/stats/serviceAnswers";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import { RiotDataProvider } from "../stats/RiotDataProvider";
import { matchupQueryRevision, validateCohortQuery } from "../stats/queryRules";
import { ladderQueries } from "../synergy/synergyLadder";
import { cachedGlobalMatchups, fetchGlobalMatchups, useGlobalSynergy } from "./globalEvidence";
import { globalSynergyBus } from "./revisionBus";

function Probe({ client, queries }: { client: unknown; queries: unknown[] }) {
  const state = useGlobalSynergy(client, queries);
  return (
    <output
      data-status={state.status}
      data-revision={state.revision ?? ""}
      data-coverage={state.coverage.length}
    />
  );
}

// Every render's status and revision, and a click that turns the ladder from ADC to Mid.
function RoleProbe({ client, renders }: { client: unknown; renders: string[] }) {
  const [role, setRole] = useState<"ADC" | "Mid">("ADC");
  const [queries, setQueries] = useState(() => ladderQueries("ADC", "16.17"));
  const state = useGlobalSynergy(client, queries);
  renders.push(`${role}:${state.status}:${state.revision ?? ""}`);
  const switchToMid = () => {
    setRole("Mid");
    setQueries(ladderQueries("Mid", "16.17"));
  };
  return <button type="button" data-status={state.status} onClick={switchToMid} />;
}

describe("global synergy hook against the fake service", () => {
  let fake: FakeStatsService;
  beforeAll(async () => {
    fake = await startFakeStatsService();
  });
  afterAll(async () => {
    await fake?.close();
  });
  beforeEach(() => fake.reset());

  const synergyCalls = () =>
    fake
      .calls()
      .filter((call) => call.path === "/stats/global-synergy")
      .map((call) => new URL(call.url, fake.base).searchParams);

  it("asks the four slices of a role once, the later ones against the learned cohort, and merges them", async () => {
    const client = new RiotDataProvider(fake.base, "0123456789abcdef".repeat(4));
    const queries = ladderQueries("ADC", "16.17");
    const view = await render(<Probe client={client} queries={queries} />);
    const output = () => view.container.querySelector("output") as HTMLElement;
    await waitFor(() => expect(output().dataset.status).toBe("ready"));
    const cohortRevision = cohortSynergyDocument(
      validateCohortQuery({ currentPatch: "16.17", mode: "sr" })!,
    ).revision;
    expect(output().dataset.revision).toBe(cohortRevision);
    expect(output().dataset.coverage).toBe("4");
    const calls = synergyCalls();
    expect(calls).toHaveLength(4);
    expect(calls.map((params) => params.get("baseRevision"))).toEqual([
      null,
      cohortRevision,
      cohortRevision,
      cohortRevision,
    ]);

    // Another window names a different revision of the cohort: the caches go and the hook asks the
    // first slice again; the others stay covered by what it already shows.
    globalSynergyBus.publishRevision("v3|sr|16.17|20", "f".repeat(32), true);
    await waitFor(() => expect(synergyCalls().length).toBe(5));
    await waitFor(() => expect(output().dataset.status).toBe("ready"));
    view.unmount();
  });

  it("keeps showing the data it holds while a new query list loads", async () => {
    const client = new RiotDataProvider(fake.base, "0123456789abcdef".repeat(4));
    const renders: string[] = [];
    const view = await render(<RoleProbe client={client} renders={renders} />);
    const button = () => view.container.querySelector("button") as HTMLButtonElement;
    await waitFor(() => expect(button().dataset.status).toBe("ready"));
    const held = renders.at(-1)?.split(":")[2] as string;
    expect(held).toMatch(/^[0-9a-f]{32}$/);

    fake.script("/stats/global-synergy", { stall: "before-headers" });
    const before = renders.length;
    await act(async () => button().click());
    await waitFor(() => expect(synergyCalls().length).toBeGreaterThan(4));
    expect(renders.slice(before).length).toBeGreaterThan(0);
    expect(renders.slice(before).every((entry) => entry === `Mid:loading:${held}`)).toBe(true);
    view.unmount();
  });

  it("stays missing when a digest is one character off", async () => {
    fake.alterDigests(true);
    const client = new RiotDataProvider(fake.base, "0123456789abcdef".repeat(4));
    const view = await render(<Probe client={client} queries={ladderQueries("Mid", "16.17")} />);
    const output = () => view.container.querySelector("output") as HTMLElement;
    await waitFor(() => expect(output().dataset.status).toBe("missing"));
    expect(output().dataset.revision).toBe("");
    view.unmount();
  });
});

describe("global matchup store against the fake service", () => {
  let fake: FakeStatsService;
  beforeAll(async () => {
    fake = await startFakeStatsService();
  });
  afterAll(async () => {
    await fake?.close();
  });

  it("merges a second role slice asked against the first one's cohort", async () => {
    const client = new RiotDataProvider(fake.base, "0123456789abcdef".repeat(4));
    const mid = { schema: 2, currentPatch: "16.17", mode: "sr", role: "Mid", champions: ["Ahri", "Zed"] };
    const top = { schema: 2, currentPatch: "16.17", mode: "sr", role: "Top", champions: ["Darius", "Garen"] };
    const first = await fetchGlobalMatchups(client, mid);
    expect(first?.scopeIds?.size).toBe(1);
    const merged = await fetchGlobalMatchups(client, { ...top, baseRevision: first?.cohortRevision });
    expect([...(merged?.scopeIds ?? [])].sort()).toEqual(
      [matchupQueryRevision(mid), matchupQueryRevision(top)].sort(),
    );
    expect(merged?.byPair.size).toBe(4);
    expect(cachedGlobalMatchups(client, mid)).toBe(merged);
  });
});
