// Texts of the synergy page.
const synergyEn = {
  "synergy.ladderTitle": "Duo synergy ladder",
  "synergy.subtitle": "Pairs of team-mates ranked by how much more they win together than apart.",
  "synergy.scannedMatches": "{n} matches scanned",
  "synergy.sourceGlobal": "{global} community matches and {local} of yours",
  "synergy.sourceLocal": "From {local} of your matches",
  "synergy.source.bodyGlobal":
    "Verified community duos of this patch are laid over your own matches; the better-sampled count wins.",
  "synergy.source.body":
    "No verified community duos for this view right now; the ladder uses your own matches only.",
  "synergy.ladderTableTitle": "Duos",
  "synergy.emptyTitle": "No duos yet",
  "synergy.emptyDesc": "Play or sync a few matches; duos with at least 4 games together appear here.",
  "synergy.withRole": "With",
  "synergy.column.pair": "Duo",
  "synergy.column.roles": "Roles",
  "synergy.column.delta": "Synergy",
  "evidence.source.community": "Community",
  "evidence.source.localCommunity": "Your matches",
  "ladder.roleAll": "All",
} as const;

export default synergyEn;
