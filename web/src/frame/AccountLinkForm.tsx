// The home page's account card: the linked account, the saved and hidden accounts, and the
// Riot ID form. Names come from the client or the service and are rendered as text only.
import { useState } from "react";
import { useI18n } from "../i18n/I18nContext";
import type { MessageKey } from "../i18n/en";
import type { RegionId } from "../prefs/userPrefs";
import type { AccountBookState } from "../account/useAccountBook";
import { Badge, Button, Card, Chip, ChipRow } from "../components/ui";
import { HiddenAccounts, SavedAccounts } from "./AccountRows";
import { regionLabel } from "./RegionOptions";
import { RiotIdForm, useRiotIdInput } from "./RiotIdForm";
import styles from "./AccountLinkForm.module.css";

export interface AccountLinkFormProps {
  account: AccountBookState;
  defaultRegion: RegionId;
  matchCounts?: Readonly<Record<string, number>>;
}

function Welcome({ manual, onToggle }: { manual: boolean; onToggle: () => void }) {
  const { t } = useI18n();
  return (
    <div className={`lv-account-welcome ${styles.welcome}`}>
      <span className="lumenvault-mark lv-rail-logo" role="img" aria-label="Lumenvault">
        LV
      </span>
      <div className={styles.welcomeText}>
        <h2 className={styles.welcomeTitle}>{t("account.lcuAutoTitle")}</h2>
        <p className={styles.muted}>{t("account.lcuAutoDesc")}</p>
        <ChipRow>
          <Chip tone="good">{t("account.lcuStatusConnected")}</Chip>
        </ChipRow>
      </div>
      <Button variant="quiet" size="sm" aria-expanded={manual} onClick={onToggle}>
        {t("account.manualToggle")}
      </Button>
    </div>
  );
}

function LinkStatus({ account }: { account: AccountBookState }) {
  const { t } = useI18n();
  const { status, linked, book } = account;
  return (
    <p className={`lv-account-status ${styles.status}`} aria-live="polite">
      {linked ? (
        <>
          <span className={`lv-account-name ${styles.name}`}>{`${linked.gameName}#${linked.tagLine}`}</span>
          <Badge tone="accent">
            {regionLabel(book.accounts.find((entry) => entry.puuid === linked.puuid)?.region ?? "")}
          </Badge>
        </>
      ) : (
        t(status === "demo" ? "account.demo" : status === "loading" ? "account.linking" : "account.unlinked")
      )}
    </p>
  );
}

export function AccountLinkForm({ account, defaultRegion, matchCounts = {} }: AccountLinkFormProps) {
  const { t } = useI18n();
  const [manual, setManual] = useState(false);
  const input = useRiotIdInput(defaultRegion);
  const { status, linked, book } = account;
  const visible = book.accounts.filter((entry) => !entry.hidden);
  const hidden = book.accounts.filter((entry) => entry.hidden);
  const welcome = status === "unlinked" || status === "demo";

  return (
    <Card as="section" className={`lv-account-card ${styles.card}`} data-account-status={status}>
      {welcome && <Welcome manual={manual} onToggle={() => setManual((open) => !open)} />}
      <LinkStatus account={account} />
      {account.autoSwitchHint && linked && <p className={styles.muted}>{t("account.autoLcu")}</p>}
      {visible.some((entry) => entry.puuid !== linked?.puuid) && (
        <SavedAccounts account={account} entries={visible} matchCounts={matchCounts} />
      )}
      {hidden.length > 0 && <HiddenAccounts account={account} entries={hidden} matchCounts={matchCounts} />}
      {(!welcome || manual) && <RiotIdForm account={account} input={input} adds={visible.length > 0} />}
      {linked && status === "linked" && (
        <div className={styles.foot}>
          <Button variant="danger" size="sm" className="lv-account-unlink" onClick={account.unlinkAll}>
            {t("account.unlinkAll")}
          </Button>
        </div>
      )}
      {status === "error" && account.errorKey && (
        <p id="lv-account-error" className={`lv-account-error ${styles.error}`} role="alert">
          {t(account.errorKey as MessageKey)}
        </p>
      )}
    </Card>
  );
}
