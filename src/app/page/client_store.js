// Where the page keeps its clients: the browser's IndexedDB on this device,
// through idb-keyval, the whole list in one record of [key, client] pairs
// under the engine's key for each client (the same client saved again
// replaces its pair). One record is read and written in one request: ten
// thousand records one by one take Firefox longer than a list may. Where the browser
// refuses storage (a private window, a blocked site) the list is kept in
// memory until the page closes, and `refused` says so.
import { clear, createStore, get, update } from './idb_keyval.js';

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

const ListKey = 'klienti';

/** @returns {Promise<Array<[string, KeptClient]>>} */
const storedList = async () => (await get(ListKey, store)) ?? [];

// The list changed by `change`, in one transaction of the store.
/** @param {(map: Map<string, KeptClient>) => void} change */
const changeList = (change) => update(ListKey, (/** @type {Array<[string, KeptClient]> | undefined} */ list) => {
  const map = new Map(list ?? []);
  change(map);
  return [...map.entries()];
}, store);

/** @returns {Promise<Array<[string, KeptClient]>>} */
export const listClients = () => kept(storedList, (map) => [...map.entries()]);

/** @returns {Promise<KeptClient | undefined>} */
export const clientOf = (key) => kept(async () => new Map(await storedList()).get(key), (map) => map.get(key));

/** @param {KeptClient} client */
export const putClient = (key, client) => {
  const put = (/** @type {Map<string, KeptClient>} */ map) => { map.set(key, client); };
  return kept(() => changeList(put), put);
};

/** @param {Array<[string, KeptClient]>} pairs */
export const putClients = (pairs) => {
  const put = (/** @type {Map<string, KeptClient>} */ map) => { for (const [k, c] of pairs) map.set(k, c); };
  return kept(() => changeList(put), put);
};

export const removeClient = (key) => {
  const remove = (/** @type {Map<string, KeptClient>} */ map) => { map.delete(key); };
  return kept(() => changeList(remove), remove);
};

export const forgetClients = () => kept(() => clear(store), (map) => { map.clear(); });

// At the first save, the browser is asked to keep the list when it runs
// short of room; once a page.
export function askToKeep() {
  if (asked || inMemory) return;
  asked = true;
  navigator.storage?.persist?.().catch(() => {});
}
