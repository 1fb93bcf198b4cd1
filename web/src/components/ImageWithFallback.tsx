import { useState, type CSSProperties, type ReactNode } from "react";
import styles from "./ImageWithFallback.module.css";

export interface ImageWithFallbackProps {
  src: string | null | undefined;
  alt: string;
  fallback: ReactNode;
  className?: string;
  style?: CSSProperties;
}

// A shimmer until the image has loaded; the fallback without a source or once this source failed.
export function ImageWithFallback({ src, alt, fallback, className, style }: ImageWithFallbackProps) {
  const [failedSource, setFailedSource] = useState<string | null>(null);
  const [loadedSource, setLoadedSource] = useState<string | null>(null);
  if (!src || failedSource === src) return <>{fallback}</>;
  const loaded = loadedSource === src;
  return (
    <span className={`image-frame ${styles.frame}${className ? ` ${className}` : ""}`} style={style}>
      {loaded ? null : <span className={styles.shimmer} data-testid="image-shimmer" aria-hidden="true" />}
      <img
        src={src}
        alt={alt}
        loading="lazy"
        style={loaded ? undefined : { opacity: 0 }}
        onLoad={() => setLoadedSource(src)}
        onError={() => setFailedSource(src)}
      />
    </span>
  );
}
