// What the session layer asks of a driver: one browser with one page, and
// the steps a test takes in it, whatever drives the browser behind them.

// The chart's time of day as numchart-render writes it under sk_SK.
export const Locale = { LANG: 'sk_SK.UTF-8', LC_ALL: 'sk_SK.UTF-8', LANGUAGE: 'sk' };

/**
 * The viewport asked for: CSS pixels, device pixels per CSS pixel, and a
 * touch screen (pointer: coarse) where the engine can emulate one.
 * @typedef {{ width: number, height: number, scale: number, touch: boolean }} ViewOptions
 */

/**
 * A function run in the page, with its arguments; what it returns (or the
 * promise it returns settles to) comes back.
 * @typedef {(...args: any[]) => any} PageFunction
 */

/**
 * One browser with one page, as a driver gives it.
 * @typedef {object} Driven
 * @property {string[]} problems console errors, uncaught exceptions and requests beyond the page's origin
 * @property {(address: string) => Promise<void>} goto
 * @property {() => Promise<void>} reload
 * @property {() => Promise<void>} back
 * @property {(fn: PageFunction | string, ...args: any[]) => Promise<any>} evaluate
 * @property {(fn: PageFunction, ...args: any[]) => Promise<void>} waitFor
 * @property {(selector: string) => Promise<void>} focus
 * @property {(selector: string) => Promise<void>} click
 * @property {(x: number, y: number) => Promise<void>} clickAt
 * @property {(from: { x: number, y: number }, to: { x: number, y: number }) => Promise<void>} drag the mouse pressed at one point and released at another
 * @property {(text: string) => Promise<void>} type
 * @property {(combo: string) => Promise<void>} press keys joined by '+', as 'Shift+Tab'
 * @property {(key: string) => Promise<void>} keyDown a key pressed and held (again: its repeat)
 * @property {(key: string) => Promise<void>} keyUp a held key released
 * @property {(width: number, height: number) => Promise<void>} resize the viewport made anew (a phone turned)
 * @property {(file: string, selector?: string) => Promise<void>} screenshot
 * @property {(file: string) => Promise<void>} pdf
 * @property {() => Promise<import('puppeteer-core').CDPSession>} devtools
 * @property {() => Promise<void>} otherWindow another window takes the focus, then gives it back
 * @property {() => Promise<void>} [collect] gathers what the page itself recorded into problems
 * @property {() => Promise<void>} close
 */
