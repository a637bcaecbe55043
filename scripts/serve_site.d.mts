// What the page's tests use of the site's server (serve_site.mjs).
export function serveFolder(
  folder: string,
  options?: { transform?: (file: string, data: Buffer) => Buffer },
): Promise<{ url: string; close(): Promise<void> }>;
// The content policy that the folder's index.html declares; null for none.
export function declaredPolicy(root: string): string | null;
