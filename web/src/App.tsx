import { currentView } from "./api/views";

export function App() {
  const view = currentView();
  return (
    <main className="app-placeholder">
      <h1>Lumenvault</h1>
      <p data-testid="view">{view ?? "main"}</p>
    </main>
  );
}
