// One import button of the loadout panel, which says so once its part is in the client.
export function ImportButton(props: {
  done: boolean;
  disabled: boolean;
  onClick: () => void;
  label: string;
  doneLabel: string;
}) {
  if (props.done) return <span className="draft-import-done">{props.doneLabel}</span>;
  return (
    <button type="button" className="draft-import-button" disabled={props.disabled} onClick={props.onClick}>
      {props.label}
    </button>
  );
}
