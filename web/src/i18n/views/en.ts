// Texts of the companion and overlay windows' views.
const viewsEn = {
  "overlay.cs": "CS",
  "overlay.csm": "CS/min",
  "overlay.kda": "KDA",
  "overlay.lvl": "Lvl",
  "overlay.elder": "Elder",
  "overlay.up": "Up",
  "overlay.nextSkill": "Next skill",
  "overlay.dragHint": "Drag to move",
  "overlay.estShort": "~",
  "overlay.jg.pathTitle": "First clear",
  "overlay.lane.top": "Top",
  "overlay.lane.jg": "Jungle",
  "overlay.lane.mid": "Mid",
  "overlay.lane.bot": "Bot",
  "overlay.lane.sup": "Support",
  "overlay.mod.junglePath": "Jungle path",
  "overlay.mod.aramTimers": "ARAM relic timers",
  "overlay.mod.minimapTimers": "Minimap timers",
  "overlay.dragon": "Dragon",
  "overlay.baron": "Baron",
  "overlay.map.inhib": "Inhibitor",
  "overlay.aram.outerA": "Outer relic A",
  "overlay.aram.outerB": "Outer relic B",
  "overlay.aram.innerA": "Inner relic A",
  "overlay.aram.innerB": "Inner relic B",
  "overlay.aram.relic": "Health relic",
};

export type ViewsTable = Readonly<Record<keyof typeof viewsEn, string>>;

export default viewsEn;
