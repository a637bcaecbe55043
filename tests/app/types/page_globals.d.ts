// What the page uses where a browser has it and TypeScript's DOM types do
// not yet: the save-file picker.
interface Window {
  showSaveFilePicker?(options?: {
    suggestedName?: string;
    types?: { description: string; accept: Record<string, string[]> }[];
  }): Promise<FileSystemFileHandle>;
}
