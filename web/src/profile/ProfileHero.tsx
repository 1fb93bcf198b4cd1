// The profile's head: who is linked, the showcased marks and vaulted sets, and the solo standing.
import type { AccountStatus, LinkedAccount } from "../account/useAccountBook";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { numberLocale } from "../tierLists/ladderFormatters";
import { markDefinition, MARK_SETS } from "../marks/catalogue";
import { shownWinRate, type RankedRow } from "./rankedRows";
import "./profile.css";
import type { MarksStore } from "../marks/marksStore";

export interface ProfileHeroProps {
  linked: LinkedAccount | null;
  status: AccountStatus;
  recordCount: number;
  store: MarksStore | null;
  rankedLoading: boolean;
  solo: RankedRow | null;
  onOpenMarks: () => void;
}

export function ProfileHero({
  linked,
  status,
  recordCount,
  store,
  rankedLoading,
  solo,
  onOpenMarks,
}: ProfileHeroProps) {
  const { t, locale } = useI18n();
  const showcased = showcasedMarks(store);
  const vaultedSets = MARK_SETS.filter((set) => store?.vaulted[set.id] !== undefined);
  const dates = new Intl.DateTimeFormat(numberLocale(locale), { dateStyle: "medium" });
  const winRate = solo ? shownWinRate(solo.wins, solo.losses) : null;
  return (
    <header className="card lv-profile-hero">
      <span className="lv-profile-avatar">
        {linked?.gameName ? linked.gameName.charAt(0).toUpperCase() : "?"}
      </span>
      <div className="lv-profile-identity">
        {linked ? (
          <>
            <h1>
              {linked.gameName}#{linked.tagLine}
            </h1>
            <p className="muted-text">{t("profile.linked")}</p>
          </>
        ) : (
          <>
            <h1>{t("profile.unlinkedTitle")}</h1>
            <p className="muted-text">{t("profile.unlinkedBody")}</p>
          </>
        )}
        <span className={`badge ${status === "linked" ? "is-good" : "is-warning"}`}>
          {t(status === "linked" ? "profile.badgeLinked" : "profile.badgeDemo")}
        </span>
        <span className="muted-text">
          {fillTemplate(t("profile.archiveSource"), { n: recordCount }, "keep")}
        </span>
      </div>
      {showcased.length > 0 || vaultedSets.length > 0 ? (
        <div className="lv-profile-relics">
          {showcased.map((id) => (
            <button key={id} type="button" className="lv-relic" onClick={onOpenMarks}>
              {t(markDefinition(id)?.titleKey ?? id)}
            </button>
          ))}
          {vaultedSets.map((set) => (
            <button
              key={set.id}
              type="button"
              className={`lv-relic emblem-${set.emblem}`}
              title={`${t(set.artifactKey)} · ${dates.format(store!.vaulted[set.id]!)}`}
              onClick={onOpenMarks}
            >
              ◈
            </button>
          ))}
        </div>
      ) : null}
      <div className="lv-profile-ranked" data-ranked={rankedLoading ? "loading" : solo ? "solo" : "none"}>
        {rankedLoading ? (
          <span className="muted-text">{t("profile.rankedLoading")}</span>
        ) : solo ? (
          <>
            <img src={`/rank-emblems/${solo.tier.toLowerCase()}.png`} alt="" className="lv-rank-emblem" />
            <span>{t("profile.rankedSolo")}</span>
            <strong>
              {solo.tier} {solo.rank}
            </strong>
            <span className="lv-ranked-record">
              {solo.wins}W {solo.losses}L{winRate !== null ? ` · ${winRate}% WR` : ""}
            </span>
            <span>{solo.leaguePoints} LP</span>
          </>
        ) : linked ? (
          <>
            <span>{t("profile.rankedSolo")}</span>{" "}
            <span className="muted-text">{t("profile.rankedEmpty")}</span>
          </>
        ) : null}
      </div>
    </header>
  );
}

/** The marks the player put on show, in their showcase order. */
export function showcasedMarks(store: MarksStore | null): string[] {
  return (store?.showcaseIds ?? []).filter((id): id is string => id !== null);
}
