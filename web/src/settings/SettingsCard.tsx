// The settings page's card frame and its labelled check box, shared by every card of the page.
import type { ReactNode } from "react";
import { Checkbox } from "../components/ui";

export function Card({ group, title, children }: { group: string; title: string; children: ReactNode }) {
  return (
    <section className="settings-card" data-group={group}>
      <h2 className="settings-card-title">{title}</h2>
      {children}
    </section>
  );
}

export function Check({
  name,
  checked,
  label,
  onChange,
}: {
  name: string;
  checked: boolean;
  label: string;
  onChange: (checked: boolean) => void;
}) {
  return (
    <Checkbox
      className="settings-check"
      name={name}
      checked={checked}
      label={label}
      onChange={(event) => onChange(event.target.checked)}
    />
  );
}
