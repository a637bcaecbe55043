// Writes the chart's empty background as SVG, for the page to show from its
// first paint: the module's chart of any date without the group that holds
// the run's texts on their white cells (the group whose texts are exactly
// the drawn ones; anything else stops the build).
//   node --no-experimental-fetch scripts/page_background.mjs ENGINE.mjs > background.svg
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const engine = process.argv[2];
const { default: createNumchart } = await import(pathToFileURL(path.resolve(engine)).href);
const nc = await createNumchart();
const result = nc.render({ day: '1', month: '1', year: '2000', now: '2000-01-01 00:00:00' });

const sorted = (texts) => texts.map((text) => text.trim()).sort().join('\n');
const drawn = sorted(result.draws.split('\n').filter(Boolean).map((line) => line.split('\t')[3]));
const unescape = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
const textsOf = (group) => [...group.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => unescape(m[1]));

const groups = [...result.svg.matchAll(/^<g[ >][^\n]*\n(?:(?!<\/?g[ >])[^\n]*\n)*<\/g>\n/gm)];
const runGroups = groups.filter((g) => sorted(textsOf(g[0])) === drawn);
if (runGroups.length !== 1) {
  console.error(`page_background: ${runGroups.length} groups of the run's texts in the module's SVG, not 1`);
  process.exit(1);
}
let svg = result.svg.replace(runGroups[0][0], '');
// Inline in the page: no XML declaration, and the page's own title.
svg = svg.replace(/^<\?xml[^>]*>\s*/, '').replace(/<title>[^<]*<\/title>\n?/, '');
process.stdout.write(svg);
