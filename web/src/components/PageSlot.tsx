// The page slot's own place for a page whose view has not been built into this build: the page's
// title and hint, nothing invented.
import { useI18n } from "../i18n/I18nContext";
import { PageIcon } from "./icons";
import { pageHintKey, type PageId } from "./navGroups";
import { dataAttributes } from "./dataAttributes";

export interface PageSlotProps {
  page: PageId;
  /** Extra attributes that tell tests what the frame handed the page. */
  data?: Readonly<Record<string, string>>;
}

export default function PageSlot({ page, data = {} }: PageSlotProps) {
  const { t } = useI18n();
  const attributes = dataAttributes(data);
  return (
    <section className="lv-page-slot" data-page={page} {...attributes}>
      <span className="lv-page-slot-icon">
        <PageIcon page={page} size={28} />
      </span>
      <p className="lv-page-slot-hint muted-text">{t(pageHintKey(page))}</p>
    </section>
  );
}
