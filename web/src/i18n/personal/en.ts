// Texts of the match focus and pick calibration cards.
const personalEn = {
  "focus.kicker": "Match focus",
  "focus.hint": "One goal for this match; it is scored once the match is in your history.",
  "focus.laneCsLead": "Lead your lane opponent by {n} CS at 10 minutes",
  "focus.deathsMax": "Die at most {n} times",
  "focus.csPerMin": "Reach {n} CS per minute",
  "focus.kdaFloor": "Keep a KDA of at least {n}",
  "focus.resultMet": "Goal met",
  "focus.resultMissed": "Goal missed",
  "focus.resultUnknown": "Result unknown",
  "focus.actual": "{n} (goal {target})",
  "calib.title": "Pick calibration",
  "calib.hint": "How often you won following the top pick, picking from the list or going off it.",
  "calib.progress": "{n} of {min} matched games so far",
  "calib.followed": "Followed the top pick",
  "calib.fromList": "Picked from the list",
  "calib.offList": "Went off the list",
  "calib.games": "{n} games",
};

export default personalEn;
