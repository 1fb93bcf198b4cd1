// The synergy page's filters: the role, and once one is chosen, the partner's role.
import { SegmentedControl } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { ROLE_ORDER } from "../stats/queryRules";
import type { RoleFilter } from "../synergy/synergyLadder";

interface SynergyFiltersProps {
  role: RoleFilter;
  partner: RoleFilter;
  onRole(next: RoleFilter): void;
  onPartner(next: RoleFilter): void;
}

export function SynergyFilters({ role, partner, onRole, onPartner }: SynergyFiltersProps) {
  const { t } = useI18n();
  const tabs = (values: readonly RoleFilter[]) =>
    values.map((value) => ({ id: value, label: value === "all" ? t("ladder.roleAll") : t(`role.${value}`) }));
  return (
    <>
      <SegmentedControl
        className="synergy-roles"
        label={t("ladder.roleTabs")}
        items={tabs(["all", ...ROLE_ORDER])}
        value={role}
        onChange={onRole}
      />
      {role === "all" ? null : (
        <div className="ladder-filter-group">
          <span className="ladder-filter-label" aria-hidden="true">
            {t("synergy.withRole")}
          </span>
          <SegmentedControl
            className="synergy-partners"
            label={t("synergy.withRole")}
            items={tabs(["all", ...ROLE_ORDER.filter((other) => other !== role)])}
            value={partner}
            onChange={onPartner}
          />
        </div>
      )}
    </>
  );
}
