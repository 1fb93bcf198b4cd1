// The home page's smaller cards: status strip, Clash, profile with trend tiles, meta, lanes,
// damage, champions, rank and recent matches.
import { useMemo, useState, type ReactNode } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { Button, Card, ChampionPortrait, Chip, Tabs, TierBadge, Truncate } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { Sparkline, TrendBadge } from "../components/personal/TrendGraphics";
import { championIdByKey, championIdByName, championInfo } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import type { TierListRow } from "../tierLists/metaTierList";
import { tierClass, type Tier } from "../tierLists/tierGrades";
import { ROLE_ORDER } from "../data/champions/catalogue";
import {
  championStats,
  damageShares,
  homeTrendTiles,
  laneShares,
  signatureChampion,
} from "../personal/summaries";
import {
  avatarLetter,
  championTotals,
  lpDeltaText,
  metaCardRows,
  rankLines,
  recentMatchRows,
  type HomeStatusChips,
  type SoloEntry,
} from "../dashboard/dashboardRows";
import type { ClashSummary, PlatformAlert } from "../dashboard/platformAlert";

const TIERS: readonly string[] = ["S+", "S", "A", "B", "C", "D"];
const isTier = (tier: string): tier is Tier => TIERS.includes(tier);
const fill = (text: string, values: Record<string, string | number>) => fillTemplate(text, values, "keep");
const idOf = (champion: string) => championIdByName(champion) ?? champion.toLowerCase();

export function StatusStrip({
  chips,
  alert,
  panelOpen,
  onToggleAccount,
}: {
  chips: HomeStatusChips;
  alert: PlatformAlert | null;
  panelOpen: boolean;
  onToggleAccount: () => void;
}) {
  const { t } = useI18n();
  const action = panelOpen
    ? "Kapat"
    : chips.accountTone === "ok"
      ? "Hesaplar / Ekle"
      : t("status.linkAction");
  const chip = (kind: string, label: string, value: string, tone: string | null) => (
    <span className={`home-chip home-chip-${kind}`} data-tone={tone ?? undefined}>
      <span className="home-chip-label">{label}</span>
      <span className="home-chip-value">{value}</span>
    </span>
  );
  return (
    <div className="home-status-strip" role="status">
      <button
        type="button"
        className="home-chip home-chip-account"
        data-tone={chips.accountTone}
        aria-expanded={panelOpen}
        onClick={onToggleAccount}
      >
        <span className="home-chip-label">{t("status.account")}</span>
        <span className="home-chip-value">{chips.accountLabel}</span>
        <span className="home-chip-action">{action}</span>
      </button>
      {chip("region", t("status.region"), chips.region, null)}
      {chip("client", t("status.client"), chips.liveLabel, chips.liveTone)}
      {chip("data", t("status.data"), chips.dataLabel, chips.dataTone)}
      {chip("archive", t("status.archive"), chips.archiveLabel, chips.archiveTone)}
      {alert ? chip("server", t("status.server"), alert.title, "warn") : null}
      <span className="home-chip home-chip-patch">{chips.patchLabel}</span>
    </div>
  );
}

export function ClashCard({ clash }: { clash: ClashSummary }) {
  const { t } = useI18n();
  return (
    <Card as="section" className="home-card home-clash" data-testid="home-clash">
      <span className="home-kicker">{t("clash.kicker")}</span>
      <strong className="home-clash-team">
        {clash.teamName}
        {clash.abbreviation ? ` · ${clash.abbreviation}` : ""}
      </strong>
      <span className="muted-text">{fill(t("clash.roster"), { n: clash.roster })}</span>
    </Card>
  );
}

const TILE_HIGHER: Readonly<Record<string, boolean>> = {
  kda: true,
  csPerMin: true,
  goldPerMin: true,
  deaths: false,
};

export function ProfileCard({
  records,
  linkedAccount,
  region,
  focusLine,
  desktop,
  onOpenDraft,
  languageSwitcher,
}: {
  records: readonly MatchRecord[];
  linkedAccount: { gameName: string; tagLine: string } | null;
  region: string | null;
  focusLine: string | null;
  desktop: boolean;
  onOpenDraft: () => void;
  languageSwitcher: ReactNode;
}) {
  const { t, locale } = useI18n();
  const tiles = useMemo(() => homeTrendTiles(records), [records]);
  const signature = useMemo(() => signatureChampion(records), [records]);
  const signatureName = signature ? championInfo(idOf(signature.champion)).name : null;
  return (
    <Card as="section" className="home-card home-profile" data-testid="home-profile">
      {signature ? (
        <div className="home-profile-art" data-champion={idOf(signature.champion)} aria-hidden="true" />
      ) : null}
      <div className="home-profile-head">
        <span className="home-avatar" aria-hidden="true">
          {avatarLetter(linkedAccount?.gameName, locale)}
        </span>
        <div className="home-profile-identity">
          <h2 className="home-profile-name">
            {linkedAccount ? `${linkedAccount.gameName}#${linkedAccount.tagLine}` : t("dash.noAccount")}
          </h2>
          <div className="home-profile-chips">
            {signatureName ? <Chip>{fill(t("dash.chip.signature"), { name: signatureName })}</Chip> : null}
            {region ? <Chip>{fill(t("dash.chip.region"), { region })}</Chip> : null}
            {records.length > 0 ? (
              <Chip>{fill(t("dash.chip.recent"), { n: Math.min(records.length, 20) })}</Chip>
            ) : null}
          </div>
          {focusLine ? <p className="home-focus-line">{focusLine}</p> : null}
        </div>
        <div className="home-profile-actions">
          {desktop ? (
            <Button variant="primary" className="home-open-draft" onClick={onOpenDraft}>
              {t("nav.draft")}
            </Button>
          ) : null}
          {languageSwitcher}
        </div>
      </div>
      <div className="home-trend-tiles">
        {tiles.map((tile) => (
          <div key={tile.id} className="home-trend-tile" data-metric={tile.id}>
            <span className="home-trend-label">{t(`dash.m.${tile.id}`)}</span>
            <strong className="home-trend-value">
              {tile.value === null
                ? "—"
                : tile.id === "goldPerMin"
                  ? String(Math.round(tile.value))
                  : tile.value.toFixed(1)}
            </strong>
            <Sparkline values={tile.points} higherIsBetter={TILE_HIGHER[tile.id]!} />
            <TrendBadge
              delta={tile.delta}
              higherIsBetter={TILE_HIGHER[tile.id]!}
              wholeNumber={tile.id === "goldPerMin"}
              stableLabel={t("dash.delta.stable")}
              windowLabel={t("dash.delta.window")}
            />
          </div>
        ))}
      </div>
    </Card>
  );
}

export function MetaCard({
  rows,
  role,
  onRole,
  onOpenMeta,
}: {
  rows: Partial<Record<string, TierListRow[]>>;
  role: string;
  onRole: (role: string) => void;
  onOpenMeta: () => void;
}) {
  const { t, locale } = useI18n();
  const shown = rows[role];
  const grouping = new Intl.NumberFormat(locale === "en" ? "en-US" : locale);
  return (
    <Card as="section" className="home-card dash-meta" data-testid="dash-meta">
      <Tabs
        look="segmented"
        size="sm"
        label={t("dash.metaRole")}
        items={ROLE_ORDER.map((option) => ({ id: option, label: t(`role.${option}`) }))}
        value={role}
        onChange={onRole}
      />
      {!shown || shown.length === 0 ? (
        <p className="muted-text">{t("dash.empty")}</p>
      ) : (
        <ol className="dash-meta-rows">
          {metaCardRows(shown).map((row, index) => {
            const id =
              (typeof row.championId === "number" ? championIdByKey(row.championId) : null) ??
              idOf(row.championName);
            return (
              <li
                key={`${row.rank}-${row.championName}`}
                className={index === 0 ? "dash-meta-first" : undefined}
              >
                <span className="dash-meta-rank">{row.rank}</span>
                <ChampionPortrait id={id} size="sm" />
                <Truncate className="dash-meta-name" text={championInfo(id).name} />
                <span className="dash-meta-pick">{`%${row.pickPercent} ${t("dash.metaPick")}`}</span>
                <span className="dash-meta-bar" aria-hidden="true">
                  <span style={{ width: `${Math.round(row.bar * 100)}%` }} />
                </span>
                <span className="dash-meta-wr">{`%${(row.adjustedWinRate * 100).toFixed(1)}`}</span>
                <span className="dash-meta-games">{grouping.format(row.games)}</span>
                {isTier(row.tier) ? (
                  <TierBadge tier={row.tier} size="sm" className={`tier-chip ${tierClass(row.tier)}`} />
                ) : (
                  <span className={`tier-chip ${tierClass(row.tier)}`}>{row.tier}</span>
                )}
              </li>
            );
          })}
        </ol>
      )}
      <Button variant="quiet" size="sm" className="dash-see-all" onClick={onOpenMeta}>
        {t("dash.seeAll")}
      </Button>
    </Card>
  );
}

const RING_RADIUS = 15.9155; // a circumference of 100, so shares are dash lengths

function DamageRing({ shares }: { shares: readonly { kind: string; share: number }[] }) {
  // Each arc starts where the ones before it end, from twelve o'clock.
  const starts = shares.map((_, index) =>
    shares.slice(0, index).reduce((sum, entry) => sum + entry.share * 100, 0),
  );
  return (
    <svg className="dash-damage-ring" viewBox="0 0 36 36" width={88} height={88} aria-hidden="true">
      <circle className="dash-damage-track" cx="18" cy="18" r={RING_RADIUS} fill="none" strokeWidth="4" />
      {shares.map(({ kind, share }, index) => (
        <circle
          key={kind}
          className={`dash-damage-arc dash-damage-${kind}`}
          cx="18"
          cy="18"
          r={RING_RADIUS}
          fill="none"
          strokeWidth="4"
          strokeDasharray={`${share * 100} ${100 - share * 100}`}
          strokeDashoffset={25 - (starts[index] ?? 0)}
        />
      ))}
    </svg>
  );
}

export function LaneAndDamageCards({ records }: { records: readonly MatchRecord[] }) {
  const { t } = useI18n();
  const lanes = useMemo(() => laneShares(records), [records]);
  const damage = useMemo(() => damageShares(records), [records]);
  const shares = damage
    ? [
        { kind: "physical", label: "AD", share: damage.physical },
        { kind: "magic", label: "AP", share: damage.magic },
        { kind: "true", label: "True", share: damage.true },
      ]
    : [];
  return (
    <>
      <Card as="section" className="home-card dash-lanes" data-testid="dash-lanes">
        <h3>{t("dash.lanes")}</h3>
        {lanes.length === 0 ? (
          <p className="muted-text">{t("dash.empty")}</p>
        ) : (
          <ul className="dash-lane-rows">
            {lanes.map((lane) => (
              <li key={lane.role} data-role={lane.role}>
                <span className="dash-lane-name">{t(`role.${lane.role}`)}</span>
                <span className="dash-bar" aria-hidden="true">
                  <span style={{ width: `${Math.round(lane.share * 100)}%` }} />
                </span>
                <strong className="dash-lane-share">{`${Math.round(lane.share * 100)}%`}</strong>
              </li>
            ))}
          </ul>
        )}
      </Card>
      <Card as="section" className="home-card dash-damage" data-testid="dash-damage">
        <h3>{t("dash.damage")}</h3>
        {damage === null ? (
          <p className="muted-text">{t("dash.damageEmpty")}</p>
        ) : (
          <div className="dash-damage-body">
            <DamageRing shares={shares} />
            <ul className="dash-damage-legend">
              {shares.map(({ kind, label, share }) => (
                <li key={kind} data-kind={kind}>
                  <i className={`dash-damage-swatch dash-damage-${kind}`} aria-hidden="true" />
                  <span>{label}</span>
                  <strong>{`${Math.round(share * 100)}%`}</strong>
                </li>
              ))}
              <li className="dash-damage-games muted-text">{`${damage.games} ${t("memory.games")}`}</li>
            </ul>
          </div>
        )}
      </Card>
    </>
  );
}

export function ChampionGrid({ records }: { records: readonly MatchRecord[] }) {
  const { t } = useI18n();
  const champions = useMemo(() => championStats(records, 8), [records]);
  if (champions.length === 0) return null;
  return (
    <Card as="section" className="home-card dash-champions" data-testid="dash-champions">
      <h3>{t("dash.champions")}</h3>
      <ul className="dash-champion-grid">
        {champions.map((entry) => {
          const name = championInfo(idOf(entry.champion)).name;
          return (
            <li key={entry.champion} className="dash-champion">
              <ChampionPortrait id={idOf(entry.champion)} size="md" />
              <span className="dash-champion-name" title={name}>
                {name}
              </span>
              <strong className="dash-champion-wr">{`${Math.round(entry.winRate * 100)}%`}</strong>
              <span className="dash-champion-games muted-text">
                {`${entry.games} ${t("memory.games")} · ${entry.kda.toFixed(1)} KDA`}
              </span>
              <span className="dash-results" aria-hidden="true">
                {entry.recent.map((won, at) => (
                  <i key={at} className={won ? "result-win" : "result-loss"} />
                ))}
              </span>
            </li>
          );
        })}
      </ul>
    </Card>
  );
}

export function RankCard({ entry }: { entry: SoloEntry | null }) {
  const { t } = useI18n();
  const lines = entry ? rankLines(entry) : null;
  if (!lines?.title)
    return (
      <Card as="section" className="home-card dash-rank" data-testid="dash-rank">
        <strong>{t("dash.noRank")}</strong>
        <p className="muted-text">{t("dash.rank.hint")}</p>
      </Card>
    );
  return (
    <Card as="section" className="home-card dash-rank" data-testid="dash-rank">
      <strong className="dash-rank-title">{lines.title}</strong>
      <span className="dash-rank-detail">{lines.detail}</span>
      {lines.winPercent !== null ? <span>{`${lines.winPercent}% ${t("dash.rank.winrate")}`}</span> : null}
    </Card>
  );
}

export function RecentMatches({
  records,
  lpDeltas,
  onOpenMatch,
  onSeeAll,
}: {
  records: readonly MatchRecord[];
  lpDeltas: ReadonlyMap<string, number>;
  onOpenMatch: (matchId: string) => void;
  onSeeAll: () => void;
}) {
  const { t } = useI18n();
  const rows = recentMatchRows(records, lpDeltas);
  const [hovered, setHovered] = useState<string | null>(null);
  return (
    <Card as="section" className="home-card dash-matches" data-testid="dash-matches">
      <header>
        <h3>{t("dash.recent")}</h3>
        <Button variant="quiet" size="sm" className="dash-see-all" onClick={onSeeAll}>
          {t("dash.seeAll")}
        </Button>
      </header>
      {rows.length === 0 ? (
        <p className="muted-text">{t("dash.empty")}</p>
      ) : (
        <ul>
          {rows.map((row) => {
            const id = championIdByKey(row.championId) ?? idOf(row.champion);
            const totals = hovered === row.matchId ? championTotals(records, row.champion) : null;
            return (
              <li key={row.matchId} data-match-id={row.matchId} data-result={row.win ? "win" : "loss"}>
                <button
                  type="button"
                  className="dash-match"
                  onClick={() => onOpenMatch(row.matchId)}
                  onMouseEnter={() => setHovered(row.matchId)}
                  onMouseLeave={() => setHovered(null)}
                  title={
                    totals
                      ? `${totals.games} · ${totals.winPercent}% · ${totals.kda.toFixed(1)} KDA`
                      : undefined
                  }
                >
                  <ChampionPortrait id={id} size="sm" />
                  <span className="dash-match-who">
                    <Truncate className="dash-match-champion" text={championInfo(id).name} />
                    <Truncate className="dash-match-queue" text={t(row.queueKey)} />
                  </span>
                  <span className="dash-match-lp-cell">
                    {row.lpDelta !== null ? (
                      <span className="dash-match-lp">{lpDeltaText(row.lpDelta)}</span>
                    ) : null}
                  </span>
                  <span className="dash-match-stats">
                    <span className="dash-match-score">{row.score}</span>
                    <span className="dash-match-cs">{row.csLine}</span>
                  </span>
                  <span className={`dash-match-ring ${row.win ? "ring-win" : "ring-loss"}`}>
                    {row.ratio.toFixed(1)}
                  </span>
                  <span className="dash-match-result">{t(row.win ? "dash.win" : "dash.loss")}</span>
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </Card>
  );
}
