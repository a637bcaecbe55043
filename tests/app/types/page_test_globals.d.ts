// What the page's tests plant in the page (stand-ins and the WebKit
// watcher) and read back from outside.
interface Window {
  __numchartProblems?: string[];
}
