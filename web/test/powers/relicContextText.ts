// A stored relic context record as the draft room writes it, with fields to change per case.
export const context = (patch: Record<string, unknown>) =>
  JSON.stringify({
    champion: "Jinx",
    mode: "mayhem",
    planItems: ["Infinity Edge"],
    planIsAp: false,
    ts: 1,
    ...patch,
  });
