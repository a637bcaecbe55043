// Where the page keeps its clients: the browser's IndexedDB on this device,
// through idb-keyval, one record per client under the engine's key for it
// (the same client saved again is the same record). Where the browser
// refuses storage (a private window, a blocked site) the list is kept in
// memory until the page closes, and `refused` says so.
import { clear, createStore, del, entries, get, set, setMany, values } from './idb_keyval.js';

/**
 * A kept client: the engine's client fields, and when it was last opened
 * (milliseconds since 1970; 0 for never) and saved. Its record holds its
 * key too, so that the list is read in one request.
 * @typedef {import('./numchart.mjs').Client & { opened: number, saved: number }} KeptClient
 */

const store = createStore('numchart', 'klienti');
/** @type {Map<string, KeptClient> | null} the list when the browser keeps none */
let inMemory = null;
let asked = false;
let browserKeeps = false;

export const storageRefused = () => inMemory !== null;

// The browser's store, unless it refused the first call: then memory
// serves. A later failure of a store that worked is the caller's to report.
async function kept(inBrowser, inPage) {
  if (inMemory) return inPage(inMemory);
  try {
    const result = await inBrowser();
    browserKeeps = true;
    return result;
  } catch (error) {
    if (browserKeeps) throw error;
    inMemory = new Map();
    return inPage(inMemory);
  }
}

// The whole list; records without their key (none since the key went in)
// are read with their keys.
/** @returns {Promise<Array<[string, KeptClient]>>} */
export const listClients = () => kept(async () => {
  const records = /** @type {Array<KeptClient & { key?: string }>} */ (await values(store));
  if (records.every((record) => typeof record.key === 'string')) {
    return records.map(({ key, ...client }) => /** @type {[string, KeptClient]} */ ([key, client]));
  }
  return entries(store);
}, (map) => [...map.entries()]);

/** @returns {Promise<KeptClient | undefined>} */
export const clientOf = (key) => kept(() => get(key, store), (map) => map.get(key));

/** @param {KeptClient} client */
export const putClient = (key, client) => kept(() => set(key, { ...client, key }, store), (map) => { map.set(key, client); });

/** @param {Array<[string, KeptClient]>} pairs */
export const putClients = (pairs) => kept(() => setMany(pairs.map(([key, client]) => [key, { ...client, key }]), store),
  (map) => { for (const [k, c] of pairs) map.set(k, c); });

export const removeClient = (key) => kept(() => del(key, store), (map) => { map.delete(key); });

export const forgetClients = () => kept(() => clear(store), (map) => { map.clear(); });

// At the first save, the browser is asked to keep the list when it runs
// short of room; once a page.
export function askToKeep() {
  if (asked || inMemory) return;
  asked = true;
  navigator.storage?.persist?.().catch(() => {});
}
