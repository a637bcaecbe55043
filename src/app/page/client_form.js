// The dialog in which a client is saved or edited (name, date, note), and
// the question asked before every client is forgotten.
import { Texts } from './texts.js';

const byId = (id) => document.getElementById(id);
const input = (id) => /** @type {HTMLInputElement} */ (byId(id));
const dialog = (id) => /** @type {HTMLDialogElement} */ (byId(id));
const FIELDS = [['clientName', 'name'], ['clientDay', 'day'], ['clientMonth', 'month'], ['clientYear', 'year'], ['clientNoteText', 'note']];

/** @type {((client: import('./numchart.mjs').Client) => string) | null} */
let submitting = null;

export function setupClientForm() {
  for (const [id, text] of [['clientName', Texts.clientName], ['clientDay', Texts.clientDay], ['clientMonth', Texts.clientMonth],
    ['clientYear', Texts.clientYear], ['clientNoteText', Texts.clientNote]]) {
    input(id).labels[0].textContent = text;
  }
  byId('clientFormSave').textContent = Texts.clientFormSave;
  byId('clientFormCancel').textContent = Texts.cancel;
  byId('clientAskText').textContent = Texts.forgetAllQuestion;
  byId('clientAskYes').textContent = Texts.forgetAllYes;
  byId('clientAskNo').textContent = Texts.cancel;
  byId('clientForm').addEventListener('submit', (event) => {
    if (/** @type {SubmitEvent} */ (event).submitter?.id !== 'clientFormSave' || !submitting) return;
    const client = Object.fromEntries(FIELDS.map(([id, field]) => [field, input(id).value]));
    const refusal = submitting(/** @type {import('./numchart.mjs').Client} */ (/** @type {unknown} */ (client)));
    if (refusal) {
      event.preventDefault();
      byId('clientFormRefusal').textContent = refusal;
    }
  });
  dialog('clientFormDialog').addEventListener('close', () => { submitting = null; });
}

// Opens the dialog on a client; submit(client) keeps it and returns '', or
// returns why it cannot be kept, which the dialog shows. Resolves when the
// dialog closes.
/**
 * @param {boolean} editing
 * @param {import('./numchart.mjs').Client} client
 * @param {(client: import('./numchart.mjs').Client) => string} submit
 */
export function askForClient(editing, client, submit) {
  byId('clientFormCaption').textContent = editing ? Texts.clientFormEdit : Texts.clientFormNew;
  for (const [id, field] of FIELDS) input(id).value = client[field] ?? '';
  byId('clientFormRefusal').textContent = '';
  submitting = submit;
  const box = dialog('clientFormDialog');
  return new Promise((resolve) => {
    box.addEventListener('close', () => resolve(undefined), { once: true });
    box.showModal();
    input('clientName').focus();
  });
}

// The question before every client is forgotten: true for yes.
export function askToForget() {
  const box = dialog('clientAsk');
  return new Promise((resolve) => {
    box.addEventListener('close', () => resolve(box.returnValue === 'yes'), { once: true });
    box.returnValue = '';
    box.showModal();
    byId('clientAskNo').focus();
  });
}
