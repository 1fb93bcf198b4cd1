// The client's ranked answers of an Emerald IV, a Master (division "NA") and an unranked player on
// the profile and on Home: with no statistics service set, Home reads the client as the profile does.
import { afterEach, describe, expect, it } from "vitest";
import { useCoachingFeed } from "../src/feeds/coachingFeed";
import { RankCard } from "../src/home/homeCards";
import { readClientRanked, soloRow } from "../src/playerProfile/rankedRows";
import { ProfileHero } from "../src/profile/ProfileHero";
import { RECORDED_RANKED_STATS } from "./fixtures/recorded";
import { render, waitFor, type Rendered } from "./render";

let view: Rendered | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
});

const LINKED = { puuid: "recorded-player", gameName: "Recorded", tagLine: "EUW" };

async function profileRank(answer: unknown): Promise<string> {
  view = await render(
    <ProfileHero
      linked={LINKED}
      status="linked"
      recordCount={0}
      store={null}
      rankedLoading={false}
      solo={soloRow(readClientRanked(answer))}
      onOpenMarks={() => undefined}
    />,
  );
  const shown = view.container.querySelector(".lv-profile-ranked");
  const text = (shown?.querySelector(".lv-ranked-tier") ?? shown?.querySelector(".muted-text"))?.textContent ?? "";
  view.unmount();
  view = null;
  return text;
}

function HomeRank({ answer }: { answer: unknown }) {
  const feed = useCoachingFeed({
    service: null,
    page: "home",
    linkedPuuid: LINKED.puuid,
    region: "euw1",
    role: "ADC",
    records: [],
    expandedMatchId: null,
    clientRanked: async () => answer,
  });
  return <RankCard entry={feed.soloEntry} />;
}

async function homeRank(answer: unknown, settled: (text: string) => boolean): Promise<string> {
  view = await render(<HomeRank answer={answer} />);
  const read = () => view?.container.querySelector("[data-testid=dash-rank] strong")?.textContent ?? "";
  await waitFor(() => expect(settled(read())).toBe(true));
  return read();
}

describe("the client's ranked answers", () => {
  it.each([
    ["an Emerald IV player", RECORDED_RANKED_STATS.emerald, "EMERALD IV"],
    ["a Master player, no division", RECORDED_RANKED_STATS.master, "MASTER"],
    ["an unranked player", RECORDED_RANKED_STATS.unranked, "Unranked"],
  ])("%s reads %s on the profile and on Home alike", async (_name, answer, expected) => {
    const profile = await profileRank(answer);
    expect(profile).toBe(expected);
    expect(profile).not.toContain("NA");
    // Home starts on "Unranked" until the client's answer is read.
    const home = await homeRank(answer, (text) => text === expected);
    expect(home).toBe(profile);
  });
});
