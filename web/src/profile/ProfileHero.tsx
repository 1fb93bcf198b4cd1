// The profile's head: who is linked, the showcased marks and vaulted sets, and the solo standing.
import type { AccountStatus, LinkedAccount } from "../account/useAccountBook";
import { fillTemplate } from "../i18n/fillTemplate";
import { useState } from "react";
import { Badge, Button } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { numberLocaleOf } from "../i18n/numberLocale";
import { markDefinition, MARK_SETS } from "../marks/catalogue";
import { shownWinRate, type RankedRow } from "../playerProfile/rankedRows";
import { rankTitle } from "../playerProfile/rankTitle";
import "./profile.css";
import { showcasedMarks, type MarksStore } from "../marks/marksStore";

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
  const dates = new Intl.DateTimeFormat(numberLocaleOf(locale), { dateStyle: "medium" });
  const winRate = solo ? shownWinRate(solo.wins, solo.losses) : null;
  return (
    <header className="lv-profile-hero">
      <div className="lv-profile-who">
        <span className="lv-profile-avatar" aria-hidden="true">
          {linked?.gameName ? linked.gameName.charAt(0).toUpperCase() : "?"}
        </span>
        <div className="lv-profile-identity">
          {linked ? (
            <>
              <h2>
                {linked.gameName}#{linked.tagLine}
              </h2>
              <p className="muted-text">{t("profile.linked")}</p>
            </>
          ) : (
            <>
              <h2>{t("profile.unlinkedTitle")}</h2>
              <p className="muted-text">{t("profile.unlinkedBody")}</p>
            </>
          )}
          <div className="lv-profile-meta">
            <Badge tone={status === "linked" ? "good" : "warn"}>
              {t(status === "linked" ? "profile.badgeLinked" : "profile.badgeDemo")}
            </Badge>
            <span className="muted-text">
              {fillTemplate(t("profile.archiveSource"), { n: recordCount }, "keep")}
            </span>
          </div>
        </div>
      </div>
      {showcased.length > 0 || vaultedSets.length > 0 ? (
        <div className="lv-profile-relics">
          {showcased.map((id) => (
            <Button key={id} size="sm" variant="quiet" className="lv-relic" onClick={onOpenMarks}>
              {t(markDefinition(id)?.titleKey ?? id)}
            </Button>
          ))}
          {vaultedSets.map((set) => {
            const label = `${t(set.artifactKey)} · ${dates.format(store!.vaulted[set.id]!)}`;
            return (
              <Button
                key={set.id}
                size="sm"
                variant="quiet"
                className={`lv-relic lv-relic-emblem emblem-${set.emblem}`}
                title={label}
                aria-label={label}
                onClick={onOpenMarks}
              >
                ◈
              </Button>
            );
          })}
        </div>
      ) : null}
      <div className="lv-profile-ranked" data-ranked={rankedLoading ? "loading" : solo ? "solo" : "none"}>
        {rankedLoading ? (
          <span className="muted-text">{t("profile.rankedLoading")}</span>
        ) : solo ? (
          <>
            <RankEmblem tier={solo.tier} />
            <div className="lv-ranked-text">
              <span className="lv-ranked-queue">{t("profile.rankedSolo")}</span>
              <strong className="lv-ranked-tier">
                {rankTitle(solo.tier, solo.rank) ?? t("profile.rankedEmpty")}
              </strong>
              <div className="lv-ranked-figures">
                <span className="lv-ranked-record">
                  {solo.wins}W {solo.losses}L{winRate !== null ? ` · ${winRate}% WR` : ""}
                </span>
                <span className="lv-ranked-lp">{solo.leaguePoints} LP</span>
              </div>
            </div>
          </>
        ) : linked ? (
          <div className="lv-ranked-text">
            <span className="lv-ranked-queue">{t("profile.rankedSolo")}</span>
            <span className="muted-text">{t("profile.rankedEmpty")}</span>
          </div>
        ) : null}
      </div>
    </header>
  );
}

/** The tier's emblem picture; its initial on a tier-coloured crest when the picture is missing. */
function RankEmblem({ tier }: { tier: string }) {
  const [failed, setFailed] = useState(false);
  const name = tier.toLowerCase();
  if (failed) {
    return (
      <span className="lv-rank-crest" data-tier={name} aria-hidden="true">
        {tier.charAt(0)}
      </span>
    );
  }
  return (
    <img
      src={`/rank-emblems/${name}.png`}
      alt=""
      className="lv-rank-emblem"
      onError={() => setFailed(true)}
    />
  );
}
