// An augment's icon, hidden when it fails to load.
export function AugmentIcon({ src, size }: { src: string | null; size: number }) {
  if (!src) return null;
  return (
    <img
      src={src}
      alt=""
      width={size}
      height={size}
      onError={(event) => {
        event.currentTarget.hidden = true;
      }}
    />
  );
}
