// The summoner spells adapted to the player's and the community's pairs for the mode.
import { SUMMONER_SPELL_IDS } from "../data/gameModes";
import { recommendSlot, spellPairCode, spellPairFromCode } from "../builds/buildLearning";
import { type AdaptInputs, type StepResult, unchanged, sourcePhrases, percent } from "./adaptStep";

const SPELL_NAMES: ReadonlyMap<number, string> = new Map(
  Object.entries(SUMMONER_SPELL_IDS).map(([name, id]) => [id, name]),
);

const flashFirst = (names: [string, string]): [string, string] =>
  names[1] === "Flash" ? [names[1], names[0]] : names;

export function adaptSummonerSpells(
  spells: [string, string],
  inputs: AdaptInputs & { mode?: string | null },
): StepResult<[string, string]> {
  const option = recommendSlot(inputs.learned, inputs.champion, "spellPair", {
    context: inputs.context,
    laneOpponent: inputs.laneOpponent,
    heuristic: spellPairCode(SUMMONER_SPELL_IDS[spells[0] as never], SUMMONER_SPELL_IDS[spells[1] as never]),
    minEdge: 0.05,
    minConfidence: 0.35,
    community: inputs.community,
    localCommunity: inputs.localCommunity,
    role: inputs.role,
  });
  if (!option?.changed) return unchanged(spells);
  const pair = spellPairFromCode(option.value);
  const names = pair?.map((id) => SPELL_NAMES.get(id) ?? null);
  if (!names || names.some((name) => name === null || name === "Snowball")) return unchanged(spells);
  const jungle = inputs.role === "Jungle";
  if (jungle !== names.includes("Smite")) return unchanged(spells);
  const ordered = flashFirst(names as [string, string]);
  const { scope, tail } = sourcePhrases(option.source);
  const style = option.personalStyle ? spellPairFromCode(option.personalStyle.value) : null;
  const styleNames = style
    ? flashFirst(style.map((id) => SPELL_NAMES.get(id) ?? "") as [string, string])
    : null;
  const styleText =
    option.personalStyle && styleNames?.every(Boolean)
      ? ` Senin tarzın: ${styleNames.join(" + ")} — ${percent(option.personalStyle.winRate)} (${option.personalStyle.games} maç).`
      : "";
  return {
    value: ordered,
    changed: true,
    note: `${inputs.champion}: ${scope} ${ordered[0]} + ${ordered[1]} — ${percent(option.winRate)} (${option.games} maç, ${tail}).${styleText}`,
    games: option.games,
    confidence: option.confidence,
    source: option.source,
    fit: "adapted",
  };
}
