// The draft insights beside the game plan: the player's identity card with the champion, the duo
// line with the lane partner and, once the pick is locked, the lock-in summary.
import { Card, ChampionPortrait, Chip, ChipRow, Stat, StatRow } from "../../components/ui";
import { championName } from "../../data/champions/catalogue";
import type { ChampionIdentity } from "../../insights/championIdentity";
import type { DuoTemplate, LockSummary } from "../../insights/duoTemplate";
import { useTranslate } from "../useTranslate";

function Heading({ champion, title, detail }: { champion: string | null; title: string; detail?: string }) {
  return (
    <div className="plan-card-head">
      {champion ? <ChampionPortrait id={champion} size="md" /> : null}
      <div className="plan-card-titles">
        <h3>{title}</h3>
        {detail ? <span className="plan-muted">{detail}</span> : null}
      </div>
    </div>
  );
}

export function IdentityCard({ identity }: { identity: ChampionIdentity }) {
  const t = useTranslate();
  return (
    <Card padding="sm" data-testid="identity-card" data-style={identity.style}>
      <Heading
        champion={identity.champion}
        title={t("identity.title", { champion: championName(identity.champion) })}
      />
      <ChipRow>
        <Chip tone="accent">{t(identity.styleKey)}</Chip>
      </ChipRow>
      <p className="plan-line">{t(identity.blurbKey)}</p>
      <StatRow layout="grid" className="plan-stats">
        <Stat
          size="sm"
          label={t(identity.familiarityKey)}
          value={t("identity.comfort", { score: identity.comfortScore })}
        />
        <Stat
          size="sm"
          label={t("identity.games")}
          value={
            identity.winRate === null
              ? t("identity.noRecord")
              : t("identity.record", { games: identity.games, wr: Math.round(identity.winRate * 100) })
          }
        />
      </StatRow>
    </Card>
  );
}

export function DuoLine({ duo }: { duo: DuoTemplate }) {
  const t = useTranslate();
  return (
    <Card padding="sm" data-testid="duo-line" data-headline={duo.headlineKey}>
      <Heading
        champion={duo.support}
        title={t(duo.headlineKey, { partner: duo.supportName })}
        detail={duo.support ? t("duo.with", { partner: duo.supportName }) : undefined}
      />
      <p className="plan-line">{t(duo.detailKey, { partner: duo.supportName })}</p>
      {duo.tags.length > 0 ? (
        <ChipRow>
          {duo.tags.map((tag) => (
            <Chip key={tag}>{t(tag)}</Chip>
          ))}
        </ChipRow>
      ) : null}
    </Card>
  );
}

export function LockSummaryCard({ summary }: { summary: LockSummary }) {
  const t = useTranslate();
  const valuesOf = (values: Record<string, string | number>) =>
    "path" in values ? { ...values, path: t(String(values.path)) } : values;
  return (
    <Card padding="sm" tone="accent" data-testid="lock-summary" data-path={summary.pathId}>
      <Heading
        champion={summary.champion}
        title={t("lock.title")}
        detail={summary.keystone !== "—" ? t("lock.keystone", { keystone: summary.keystone }) : undefined}
      />
      <ul className="plan-bullets">
        {summary.bullets.map((bullet) => (
          <li key={bullet.key} data-key={bullet.key}>
            {t(bullet.key, valuesOf(bullet.values))}
          </li>
        ))}
      </ul>
    </Card>
  );
}
