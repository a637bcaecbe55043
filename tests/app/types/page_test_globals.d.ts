// What the page's tests plant in the page (stand-ins and the WebKit
// watcher) and read back from outside.
interface Window {
  __numchartProblems?: string[];
  // save_picture: the download caught at its link, and a save-file picker's
  // stand-in with what it was asked and given.
  downloaded?: { name: string; bytes: number[] };
  downloadsAsked?: string[];
  pickerCalls?: PickerOptions[];
  pickerTries?: number;
  pickedName?: string;
  pickerError?: string;
  written?: { type: string; bytes: number[] };
  aborted?: number;
  // save_by_name: the name typed into the picker, the bytes its file held
  // before, and whether the page removed that file.
  typedName?: string;
  fileBytes?: number;
  removed?: boolean;
  // share: the share sheet's stand-in.
  shared?: { title?: string; url?: string; files: { name: string; type: string; jpeg: boolean }[] }[];
  filesShared?: boolean;
  shareAnswer?: string | null;
  // failures and warm_up: the engine held back, failed runs and boxes, and
  // the page's warnings.
  engineGate?: Promise<void>;
  releaseEngine?: () => void;
  failingText?: string;
  boxFailure?: string;
  warnings?: string[];
  parseFails?: boolean;
  // tlac_prints: the times the print stand-in was called.
  printed?: number;
  // person_share: what the share sheet and the save picker were given.
  sharedLinks?: { title?: string; url?: string; files: string[] }[];
  picked?: string[];
  // working_panel_landscape: the times the working panel closed.
  panelClosings?: number;
  // clients_list: the client files the page made for download, as text.
  madeFiles?: string[];
  // axe-core, loaded into the page by browser.mjs.
  axe?: { run(context: Document): Promise<{ violations: { id: string; nodes: { target: string[] }[] }[] }> };
}

// What the page asks a save-file picker for.
type PickerOptions = NonNullable<Parameters<NonNullable<Window['showSaveFilePicker']>>[0]>;

// The date fields, by their window names.
type FieldId = 'Input1' | 'Input2' | 'Input3';

// The fields a person is typed into: the name and the date fields.
type EntryId = 'Meno' | FieldId;

// The page's elements that the tests reach by id, with their kinds. Each is
// in the page from its start (a test that misses one fails where it reads
// it), so none is null here.
interface PageElements {
  Meno: HTMLInputElement;
  Input1: HTMLInputElement;
  Input2: HTMLInputElement;
  Input3: HTMLInputElement;
  Spust: HTMLButtonElement;
  Novy: HTMLButtonElement;
  Tlac: HTMLButtonElement;
  Uloz: HTMLButtonElement;
  Napis: HTMLElement;
  Image: HTMLElement;
  dateRow: HTMLElement;
  chartRow: HTMLElement;
  chartTitle: HTMLElement;
  box: HTMLDialogElement;
  boxCaption: HTMLElement;
  boxText: HTMLElement;
  boxOk: HTMLButtonElement;
  share: HTMLButtonElement;
  shareWithoutName: HTMLButtonElement;
  shareNote: HTMLElement;
  showText: HTMLButtonElement;
  readings: HTMLElement;
  readingTargets: HTMLElement;
  working: HTMLElement;
  workingName: HTMLElement;
  workingSteps: HTMLElement;
  // The client list.
  clientCount: HTMLElement;
  clientNote: HTMLElement;
  clientStorage: HTMLElement;
  clientFormDialog: HTMLDialogElement;
  clientAsk: HTMLDialogElement;
  clientImport: HTMLInputElement;
  // The view of a pair and the dialog that asks for the second person.
  pairView: HTMLElement;
  pairCount: HTMLElement;
  chartArea: HTMLElement;
  compareName: HTMLInputElement;
  compareDay: HTMLInputElement;
  compareMonth: HTMLInputElement;
  compareYear: HTMLInputElement;
  // What browser.mjs puts in the page for the clipboard.
  clipboardSource: HTMLTextAreaElement;
  pasteTarget: HTMLTextAreaElement;
}

interface Document {
  getElementById<Id extends keyof PageElements>(id: Id): PageElements[Id];
}
