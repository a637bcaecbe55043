// numchart.mjs is an ES module; the Emscripten runtime below still asks Node
// for the CommonJS folder name, which an ES module lacks. The wasm is inside
// the file, so the name is never used to read anything.
const __dirname = '';
