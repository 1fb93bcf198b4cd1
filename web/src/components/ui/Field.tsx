// Form controls in the interface's own look: a labelled field and the input, select, text area,
// checkbox, toggle and range that go in it. None keeps the browser's default look.
import {
  forwardRef,
  useId,
  type InputHTMLAttributes,
  type ReactNode,
  type SelectHTMLAttributes,
  type TextareaHTMLAttributes,
} from "react";
import { cx } from "./cx";
import styles from "./Field.module.css";

export interface FieldProps {
  label: ReactNode;
  /** A hint under the control, or an error when `error` is set. */
  hint?: ReactNode;
  error?: ReactNode;
  /** Renders the control; it receives the id the label points at and the description's id. */
  children: (control: { id: string; describedBy: string | undefined; invalid: boolean }) => ReactNode;
  className?: string;
}

export function Field({ label, hint, error, children, className }: FieldProps) {
  const id = useId();
  const noteId = `${id}-note`;
  const note = error ?? hint;
  return (
    <div className={cx(styles.field, className)}>
      <label htmlFor={id} className={styles.label}>
        {label}
      </label>
      {children({ id, describedBy: note ? noteId : undefined, invalid: Boolean(error) })}
      {note ? (
        <p id={noteId} className={error ? styles.error : styles.hint} role={error ? "alert" : undefined}>
          {note}
        </p>
      ) : null}
    </div>
  );
}

export const Input = forwardRef<HTMLInputElement, InputHTMLAttributes<HTMLInputElement>>(function Input(
  { className, type = "text", ...rest },
  ref,
) {
  return <input ref={ref} type={type} className={cx(styles.control, className)} {...rest} />;
});

export const Select = forwardRef<HTMLSelectElement, SelectHTMLAttributes<HTMLSelectElement>>(function Select(
  { className, ...rest },
  ref,
) {
  return <select ref={ref} className={cx(styles.control, className)} {...rest} />;
});

export const Textarea = forwardRef<HTMLTextAreaElement, TextareaHTMLAttributes<HTMLTextAreaElement>>(
  function Textarea({ className, ...rest }, ref) {
    return <textarea ref={ref} className={cx(styles.control, styles.textarea, className)} {...rest} />;
  },
);

type BoxProps = Omit<InputHTMLAttributes<HTMLInputElement>, "type"> & { label: ReactNode };

/** A checkbox with its label beside it, apart by the layout's gap. */
export const Checkbox = forwardRef<HTMLInputElement, BoxProps>(function Checkbox(
  { label, className, ...rest },
  ref,
) {
  return (
    <label className={cx(styles.choice, className)}>
      <input ref={ref} type="checkbox" {...rest} />
      <span className={styles.choiceLabel}>{label}</span>
    </label>
  );
});

/** An on/off switch: a checkbox with the switch role, drawn as a track and a knob. */
export const Toggle = forwardRef<HTMLInputElement, BoxProps>(function Toggle(
  { label, className, ...rest },
  ref,
) {
  return (
    <label className={cx(styles.choice, className)}>
      <input ref={ref} type="checkbox" role="switch" className={styles.toggle} {...rest} />
      <span className={styles.choiceLabel}>{label}</span>
    </label>
  );
});

export const Range = forwardRef<HTMLInputElement, Omit<InputHTMLAttributes<HTMLInputElement>, "type">>(
  function Range({ className, ...rest }, ref) {
    return <input ref={ref} type="range" className={cx(styles.range, className)} {...rest} />;
  },
);
