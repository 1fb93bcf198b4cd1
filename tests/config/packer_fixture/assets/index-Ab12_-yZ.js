const quote = "say \"hi\" \\ and 'bye'??=??/ \t tab";
const text = `Ünïcödé — 日本語 ✓ ${quote}\x00\x01`;
document.getElementById("root").dataset.module = text.length > 0 ? "ran" : "empty";
export default text;
