// Writes the chart's empty background as SVG, for the page to show from its
// first paint: the engine's own empty chart, with the face that the page
// then keeps once for every chart.
//   node --no-experimental-fetch scripts/page_background.mjs ENGINE.mjs > background.svg
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const engine = process.argv[2];
const { default: createNumchart } = await import(pathToFileURL(path.resolve(engine)).href);
const nc = await createNumchart();
// Inline in the page: no XML declaration, and the page's own title.
const svg = nc.background().replace(/^<\?xml[^>]*>\n/, '').replace(/<title>numchart<\/title>\n/, '');
process.stdout.write(svg);
