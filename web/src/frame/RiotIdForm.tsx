// The account card's Riot ID form: a name, a region and the button that links them.
import { useState, type FormEvent } from "react";
import { useI18n } from "../i18n/I18nContext";
import type { RegionId } from "../prefs/userPrefs";
import { parseRiotId } from "../account/accountBook";
import type { AccountBookState } from "../account/useAccountBook";
import { Button, Field, Input, Select } from "../components/ui";
import { RegionOptions } from "./RegionOptions";
import styles from "./AccountLinkForm.module.css";

/** What the player typed, held by the card so it outlives the form while the form is folded away. */
export function useRiotIdInput(defaultRegion: RegionId) {
  const [riotId, setRiotId] = useState("");
  const [region, setRegion] = useState<RegionId>(defaultRegion);
  return { riotId, setRiotId, region, setRegion };
}

export interface RiotIdFormProps {
  account: AccountBookState;
  input: ReturnType<typeof useRiotIdInput>;
  /** Whether the book already holds an account, so the button adds one rather than links the first. */
  adds: boolean;
}

export function RiotIdForm({ account, input, adds }: RiotIdFormProps) {
  const { t } = useI18n();
  const { riotId, setRiotId, region, setRegion } = input;
  const { status } = account;
  const loading = status === "loading";
  const parsed = parseRiotId(riotId);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!parsed || loading) return;
    await account.linkManually(parsed.gameName, parsed.tagLine, region);
    setRiotId("");
  };

  return (
    <form className={`lv-account-form ${styles.form}`} onSubmit={(event) => void submit(event)}>
      <Field label={t("account.riotId")} className={styles.riotId}>
        {({ id }) => (
          <Input
            id={id}
            name="riotId"
            value={riotId}
            placeholder="GameName#TAG"
            autoComplete="off"
            spellCheck={false}
            aria-invalid={status === "error"}
            aria-describedby={status === "error" ? "lv-account-error" : undefined}
            onChange={(event) => setRiotId(event.target.value)}
          />
        )}
      </Field>
      <Field label={t("account.region")} className={styles.region}>
        {({ id }) => (
          <Select
            id={id}
            value={region}
            disabled={loading}
            onChange={(event) => setRegion(event.target.value as RegionId)}
          >
            <RegionOptions />
          </Select>
        )}
      </Field>
      <Button type="submit" variant="primary" busy={loading} disabled={!parsed}>
        {loading ? t("account.linking") : t(adds ? "account.add" : "account.link")}
      </Button>
    </form>
  );
}
