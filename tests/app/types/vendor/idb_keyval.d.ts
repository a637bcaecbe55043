// The page imports idb-keyval as './idb_keyval.js', which scripts/page_bundle.mjs
// joins in from node_modules; these are its own types.
export * from '../../../../node_modules/idb-keyval/dist/index.js';
