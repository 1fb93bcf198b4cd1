// The meta page's pieces around its table: the note on where the list comes from, the methodology
// footer and the loading, error and empty states.
import { Icon } from "../components/icons";
import { EmptyState, ErrorState, LoadingState, Stat, StatRow } from "../components/ui";
import { gamePatchLabel } from "../data/gamePatch";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import type { LadderFormatters } from "../tierLists/ladderFormatters";
import type { TierList } from "../tierLists/metaTierList";

const WEIGHT_LABELS = new Set(["winRate", "pickRate", "banRate"]);

function sourceKey(list: TierList): string {
  const { source, quality } = list.metadata;
  if (source === "mock" || source === "curated" || source === "mixed") return `meta.source.${source}`;
  if (quality === "low" || quality === "interim") return "meta.source.limited";
  return "meta.source.live";
}

function sourceTone(list: TierList): string {
  const { source, quality, stale } = list.metadata;
  if (stale) return "warn";
  if (source === "live" && (quality === "high" || quality === "medium")) return "good";
  return source === "mock" ? "neutral" : "warn";
}

export function MetaSourceNote({ list, format }: { list: TierList; format: LadderFormatters }) {
  const { t } = useI18n();
  const fill = (key: string, values: Record<string, string | number>) => fillTemplate(t(key), values, "keep");
  const communityGames = Math.round(list.metadata.communityGames ?? 0);
  const eligible = list.metadata.eligibleMatches;
  return (
    <div className="ladder-source meta-source" data-tone={sourceTone(list)} role="note">
      <Icon name={sourceTone(list) === "warn" ? "warn" : "info"} />
      <div className="ladder-source-text">
        <strong>{t(`${sourceKey(list)}.title`)}</strong>
        <p>{t(`${sourceKey(list)}.body`)}</p>
        {communityGames > 0 ? (
          <p>{fill("meta.source.community", { n: format.integer(communityGames) })}</p>
        ) : null}
        {list.metadata.stale && list.metadata.curatedPatch ? (
          <p>
            {fill("meta.stale.body", {
              curated: gamePatchLabel(list.metadata.curatedPatch),
              current: gamePatchLabel(list.patch),
            })}
          </p>
        ) : null}
      </div>
      <div className="ladder-sample">
        <span className="muted-text">{t("meta.sample.matches")}</span>
        <strong>{typeof eligible === "number" ? format.integer(eligible) : "—"}</strong>
      </div>
    </div>
  );
}

export function MetaMethodology({
  methodology,
  format,
}: {
  methodology: TierList["metadata"]["methodology"] | undefined;
  format: LadderFormatters;
}) {
  const { t } = useI18n();
  return (
    <footer className="meta-methodology">
      <h3>{t("meta.methodology.title")}</h3>
      <p className="muted-text">
        {fillTemplate(
          t("meta.methodology.body"),
          { games: format.integer(methodology?.priorGames ?? 0) },
          "keep",
        )}
      </p>
      <StatRow className="meta-weights">
        {Object.entries(methodology?.weights ?? {})
          .filter(([name]) => WEIGHT_LABELS.has(name))
          .map(([name, share]) => (
            <Stat key={name} size="sm" label={t(`meta.weight.${name}`)} value={format.percent(share)} />
          ))}
      </StatRow>
    </footer>
  );
}

export function MetaListState({
  kind,
  onRetry,
}: {
  kind: "loading" | "error" | "empty" | "noResults" | "unset";
  onRetry(): void;
}) {
  const { t } = useI18n();
  const title = t(`meta.${kind}.title`);
  const hint = t(`meta.${kind}.body`);
  return (
    <div className="ladder-state" data-state={kind}>
      {kind === "loading" ? (
        <LoadingState title={title} hint={hint} />
      ) : kind === "error" ? (
        <ErrorState title={title} hint={hint} onRetry={onRetry} retryLabel={t("meta.retry")} />
      ) : (
        <EmptyState
          icon={kind === "noResults" ? "search" : kind === "unset" ? "settings" : "meta"}
          title={title}
          hint={hint}
        />
      )}
    </div>
  );
}
