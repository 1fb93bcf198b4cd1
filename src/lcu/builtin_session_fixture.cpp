/*
 * Supplies the embedded champion-select document as text, converting its line breaks once and
 * handing out a view of the result. champ_select_status_from_fixture depends on several values in
 * it: gameId is 0 and does not identify a session, which leaves the non-blank id string to do so,
 * and queueId 3140 is positive and therefore kept instead of the fallback. localPlayerCellId 0
 * matches both the one pick action, in progress and not completed, and the first myTeam entry,
 * whose championId is 0. An edit has to keep the text valid JSON and these cell numbers in step.
 */
#include <string>

#include "lcu/builtin_session.h"

namespace lv::lcu {
namespace {

// Kept here with plain line breaks; the client's own documents break lines with CRLF.
constexpr const char* FIXTURE_LINES = R"fixture({
  "actions": [
    [
      {
        "actorCellId": 0,
        "championId": 0,
        "completed": false,
        "duration": 0,
        "id": 0,
        "isAllyAction": true,
        "isInProgress": true,
        "pickTurn": 0,
        "type": "pick"
      }
    ]
  ],
  "allowBattleBoost": false,
  "allowDuplicatePicks": false,
  "allowLockedEvents": false,
  "allowPlayerPickSameChampion": false,
  "allowRerolling": false,
  "allowSkinSelection": true,
  "allowSubsetChampionPicks": false,
  "bans": {
    "myTeamBans": [],
    "numBans": 0,
    "theirTeamBans": []
  },
  "benchChampions": [],
  "benchEnabled": false,
  "boostableSkinCount": 0,
  "chatDetails": {},
  "counter": 2,
  "disallowBanningTeammateHoveredChampions": true,
  "gameId": 0,
  "hasSimultaneousBans": true,
  "hasSimultaneousPicks": true,
  "id": "f1ab50d3-ad5f-4fa1-ad8a-03bea193123d",
  "isCustomGame": true,
  "isLegacyChampSelect": false,
  "isSpectating": false,
  "localPlayerCellId": 0,
  "lockedEventIndex": -1,
  "myTeam": [
    {
      "assignedPosition": "",
      "cellId": 0,
      "championId": 0,
      "championPickIntent": 0,
      "gameName": "LocalPlayer",
      "internalName": "",
      "isAutofilled": false,
      "isHumanoid": false,
      "nameVisibilityType": "VISIBLE",
      "obfuscatedPuuid": "",
      "obfuscatedSummonerId": 0,
      "pickMode": 0,
      "pickTurn": 0,
      "playerAlias": "",
      "playerType": "",
      "puuid": "00000000-0000-0000-0000-000000000000",
      "selectedSkinId": 0,
      "spell1Id": 6,
      "spell2Id": 7,
      "summonerId": 0,
      "tagLine": "007",
      "team": 1,
      "wardSkinId": -1
    },
    {
      "assignedPosition": "top",
      "cellId": 1,
      "championId": 875,
      "championPickIntent": 0,
      "gameName": "",
      "internalName": "",
      "isAutofilled": false,
      "isHumanoid": true,
      "nameVisibilityType": "VISIBLE",
      "obfuscatedPuuid": "",
      "obfuscatedSummonerId": 0,
      "pickMode": 0,
      "pickTurn": 0,
      "playerAlias": "",
      "playerType": "",
      "puuid": "00000000-0000-0000-0000-000000000000",
      "selectedSkinId": 875000,
      "spell1Id": 4,
      "spell2Id": 14,
      "summonerId": 0,
      "tagLine": "",
      "team": 1,
      "wardSkinId": -1
    },
    {
      "assignedPosition": "jungle",
      "cellId": 2,
      "championId": 32,
      "championPickIntent": 0,
      "gameName": "",
      "internalName": "",
      "isAutofilled": false,
      "isHumanoid": true,
      "nameVisibilityType": "VISIBLE",
      "obfuscatedPuuid": "",
      "obfuscatedSummonerId": 0,
      "pickMode": 0,
      "pickTurn": 0,
      "playerAlias": "",
      "playerType": "",
      "puuid": "00000000-0000-0000-0000-000000000000",
      "selectedSkinId": 32000,
      "spell1Id": 4,
      "spell2Id": 11,
      "summonerId": 0,
      "tagLine": "",
      "team": 1,
      "wardSkinId": -1
    },
    {
      "assignedPosition": "middle",
      "cellId": 3,
      "championId": 80,
      "championPickIntent": 0,
      "gameName": "",
      "internalName": "",
      "isAutofilled": false,
      "isHumanoid": true,
      "nameVisibilityType": "VISIBLE",
      "obfuscatedPuuid": "",
      "obfuscatedSummonerId": 0,
      "pickMode": 0,
      "pickTurn": 0,
      "playerAlias": "",
      "playerType": "",
      "puuid": "00000000-0000-0000-0000-000000000000",
      "selectedSkinId": 80000,
      "spell1Id": 4,
      "spell2Id": 14,
      "summonerId": 0,
      "tagLine": "",
      "team": 1,
      "wardSkinId": -1
    },
    {
      "assignedPosition": "utility",
      "cellId": 4,
      "championId": 25,
      "championPickIntent": 0,
      "gameName": "",
      "internalName": "",
      "isAutofilled": false,
      "isHumanoid": true,
      "nameVisibilityType": "VISIBLE",
      "obfuscatedPuuid": "",
      "obfuscatedSummonerId": 0,
      "pickMode": 0,
      "pickTurn": 0,
      "playerAlias": "",
      "playerType": "",
      "puuid": "00000000-0000-0000-0000-000000000000",
      "selectedSkinId": 25000,
      "spell1Id": 4,
      "spell2Id": 14,
      "summonerId": 0,
      "tagLine": "",
      "team": 1,
      "wardSkinId": -1
    }
  ],
  "pickOrderSwaps": [],
  "positionSwaps": [],
  "queueId": 3140,
  "rerollsRemaining": 0,
  "showQuitButton": true,
  "skipChampionSelect": false,
  "theirTeam": [
    {
      "assignedPosition": "",
      "cellId": 5,
      "championId": 0,
      "championPickIntent": 0,
      "gameName": "",
      "internalName": "",
      "isAutofilled": false,
      "isHumanoid": false,
      "nameVisibilityType": "HIDDEN",
      "obfuscatedPuuid": "",
      "obfuscatedSummonerId": 0,
      "pickMode": 0,
      "pickTurn": 0,
      "playerAlias": "",
      "playerType": "",
      "puuid": "",
      "selectedSkinId": 0,
      "spell1Id": 0,
      "spell2Id": 0,
      "summonerId": 0,
      "tagLine": "",
      "team": 2,
      "wardSkinId": -1
    },
    {
      "assignedPosition": "",
      "cellId": 6,
      "championId": 0,
      "championPickIntent": 0,
      "gameName": "",
      "internalName": "",
      "isAutofilled": false,
      "isHumanoid": false,
      "nameVisibilityType": "HIDDEN",
      "obfuscatedPuuid": "",
      "obfuscatedSummonerId": 0,
      "pickMode": 0,
      "pickTurn": 0,
      "playerAlias": "",
      "playerType": "",
      "puuid": "",
      "selectedSkinId": 0,
      "spell1Id": 0,
      "spell2Id": 0,
      "summonerId": 0,
      "tagLine": "",
      "team": 2,
      "wardSkinId": -1
    },
    {
      "assignedPosition": "",
      "cellId": 7,
      "championId": 0,
      "championPickIntent": 0,
      "gameName": "",
      "internalName": "",
      "isAutofilled": false,
      "isHumanoid": false,
      "nameVisibilityType": "HIDDEN",
      "obfuscatedPuuid": "",
      "obfuscatedSummonerId": 0,
      "pickMode": 0,
      "pickTurn": 0,
      "playerAlias": "",
      "playerType": "",
      "puuid": "",
      "selectedSkinId": 0,
      "spell1Id": 0,
      "spell2Id": 0,
      "summonerId": 0,
      "tagLine": "",
      "team": 2,
      "wardSkinId": -1
    },
    {
      "assignedPosition": "",
      "cellId": 8,
      "championId": 0,
      "championPickIntent": 0,
      "gameName": "",
      "internalName": "",
      "isAutofilled": false,
      "isHumanoid": false,
      "nameVisibilityType": "HIDDEN",
      "obfuscatedPuuid": "",
      "obfuscatedSummonerId": 0,
      "pickMode": 0,
      "pickTurn": 0,
      "playerAlias": "",
      "playerType": "",
      "puuid": "",
      "selectedSkinId": 0,
      "spell1Id": 0,
      "spell2Id": 0,
      "summonerId": 0,
      "tagLine": "",
      "team": 2,
      "wardSkinId": -1
    },
    {
      "assignedPosition": "",
      "cellId": 9,
      "championId": 0,
      "championPickIntent": 0,
      "gameName": "",
      "internalName": "",
      "isAutofilled": false,
      "isHumanoid": false,
      "nameVisibilityType": "HIDDEN",
      "obfuscatedPuuid": "",
      "obfuscatedSummonerId": 0,
      "pickMode": 0,
      "pickTurn": 0,
      "playerAlias": "",
      "playerType": "",
      "puuid": "",
      "selectedSkinId": 0,
      "spell1Id": 0,
      "spell2Id": 0,
      "summonerId": 0,
      "tagLine": "",
      "team": 2,
      "wardSkinId": -1
    }
  ],
  "timer": {
    "adjustedTimeLeftInPhase": 90000,
    "internalNowInEpochMs": 1784188485947,
    "isInfinite": false,
    "phase": "BAN_PICK",
    "totalTimeInPhase": 90000
  },
  "trades": [
    {
      "cellId": 1,
      "id": 0,
      "state": "INVALID"
    },
    {
      "cellId": 2,
      "id": 1,
      "state": "INVALID"
    },
    {
      "cellId": 3,
      "id": 2,
      "state": "INVALID"
    },
    {
      "cellId": 4,
      "id": 3,
      "state": "INVALID"
    }
  ]
})fixture";

// Copies the text byte by byte and puts a carriage return before each line feed that lacks one.
// The characters a, LF, b become a, CR, LF, b; two LFs in a row become CR LF CR LF; an empty text
// gives an empty string. Text that already has CRLF comes out unchanged, so converting twice
// equals converting once. The fixture's breaks sit between JSON tokens, where CR is white space
// too, so the parsed document is the same as with plain LF.
std::string with_crlf(std::string_view text) {
  std::string out;
  // The result grows by one byte per converted line break, and this leaves room for one break in
  // sixteen characters: 1600 bytes reserve 1700, enough for 100 added returns. It is a size hint
  // that saves reallocations; a text with shorter lines makes the string grow again, with the same
  // result.
  out.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    // Looks at the last character written, not at the input. For CR LF the CR has just been
    // copied, so nothing is added. The empty test has to come first: back() on an empty string is
    // undefined, and a text that starts with LF gets here with nothing written yet. A CR without a
    // following LF is copied as it is.
    if (c == '\n' && (out.empty() || out.back() != '\r')) out.push_back('\r');
    // Has to follow the check above, so that the added CR lands before its LF and the next round
    // sees this character as out.back().
    out.push_back(c);
  }
  return out;
}

}  // namespace

// Returns a view of the same buffer on every call. The string behind it lives until static
// destruction at program exit, so a caller may hold the view during normal running without copying
// the text.
std::string_view release_smoke_fixture() {
  // A function-local static is built on the first call, and C++ makes concurrent first callers
  // wait for it, so the conversion runs once without a lock here. It has to stay static: a plain
  // local string would be destroyed on return and leave the view dangling. FIXTURE_LINES turns
  // into a string_view by its terminating NUL, so the text must not contain a NUL itself.
  static const std::string RELEASE_SMOKE_FIXTURE = with_crlf(FIXTURE_LINES);
  return RELEASE_SMOKE_FIXTURE;
}

}  // namespace lv::lcu
