// The account card's lists: the saved accounts the player can switch to, and the hidden ones.
// Names come from the client or the service and are rendered as text only.
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import type { RegionId } from "../prefs/userPrefs";
import type { AccountEntry } from "../account/accountBook";
import type { AccountBookState } from "../account/useAccountBook";
import { Icon } from "../components/icons";
import { Badge, Button, IconButton, Select } from "../components/ui";
import { RegionOptions, regionLabel } from "./RegionOptions";
import styles from "./AccountLinkForm.module.css";

interface RowProps {
  account: AccountBookState;
  entry: AccountEntry;
  matchCounts: Readonly<Record<string, number>>;
}

function MatchCount({ entry, matchCounts }: Omit<RowProps, "account">) {
  const { t } = useI18n();
  const count = matchCounts[entry.puuid];
  if (count === undefined) return null;
  return (
    <span className={`lv-account-count ${styles.muted}`}>
      {fillTemplate(t("account.matchCount"), { count }, "keep")}
    </span>
  );
}

function RemoveButton({ account, entry }: Omit<RowProps, "matchCounts">) {
  const { t } = useI18n();
  return (
    <IconButton
      size="sm"
      icon={<Icon name="close" size={14} />}
      aria-label={t("account.remove")}
      title={t("account.remove.hint")}
      onClick={() => account.remove(entry.puuid)}
    />
  );
}

function SavedAccountRow({ account, entry, matchCounts }: RowProps) {
  const { t } = useI18n();
  const loading = account.status === "loading";
  const active = entry.puuid === account.book.activePuuid;
  return (
    <li data-puuid={entry.puuid} className={styles.row}>
      <Button
        variant="quiet"
        size="sm"
        className={styles.rowName}
        disabled={active || loading}
        onClick={() => account.select(entry.puuid)}
      >
        {`${entry.gameName}#${entry.tagLine}`}
      </Button>
      <Badge title={t(entry.regionVerified ? "account.regionVerified" : "account.regionGuess")}>
        {regionLabel(entry.region) + (entry.regionVerified ? "" : " ?")}
      </Badge>
      <MatchCount entry={entry} matchCounts={matchCounts} />
      {active && <Badge tone="good">{t("account.active")}</Badge>}
      <Select
        className={styles.rowSelect}
        aria-label={t("account.region")}
        value={entry.region}
        disabled={loading}
        onChange={(event) => account.setRegion(entry.puuid, event.target.value as RegionId)}
      >
        <RegionOptions />
      </Select>
      {!active && (
        <>
          <Button
            variant="quiet"
            size="sm"
            title={t("account.hide.hint")}
            onClick={() => account.hide(entry.puuid)}
          >
            {t("account.hide")}
          </Button>
          <RemoveButton account={account} entry={entry} />
        </>
      )}
    </li>
  );
}

interface ListProps {
  account: AccountBookState;
  entries: readonly AccountEntry[];
  matchCounts: Readonly<Record<string, number>>;
}

export function SavedAccounts({ account, entries, matchCounts }: ListProps) {
  const { t } = useI18n();
  return (
    <div className="lv-account-saved">
      <h3 className={styles.groupTitle}>{t("account.saved")}</h3>
      <ul className={styles.list}>
        {entries.map((entry) => (
          <SavedAccountRow key={entry.puuid} account={account} entry={entry} matchCounts={matchCounts} />
        ))}
      </ul>
    </div>
  );
}

export function HiddenAccounts({ account, entries, matchCounts }: ListProps) {
  const { t } = useI18n();
  return (
    <details className={`lv-account-hidden ${styles.hidden}`}>
      <summary>{fillTemplate(t("account.hiddenGroup"), { count: entries.length }, "keep")}</summary>
      <ul className={styles.list}>
        {entries.map((entry) => (
          <li key={entry.puuid} className={styles.row}>
            <span className={styles.rowName}>{`${entry.gameName}#${entry.tagLine}`}</span>
            <Badge>{regionLabel(entry.region)}</Badge>
            <MatchCount entry={entry} matchCounts={matchCounts} />
            <Button variant="quiet" size="sm" onClick={() => account.unhide(entry.puuid)}>
              {t("account.unhide")}
            </Button>
            <RemoveButton account={account} entry={entry} />
          </li>
        ))}
      </ul>
      <p className={styles.muted}>{t("account.hiddenNote")}</p>
    </details>
  );
}
