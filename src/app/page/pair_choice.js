// "Porovnať": the second person for the chart on show, typed (a name and
// the three date fields, which take what the first person's take: digits,
// a whole line pasted) or picked from the clients kept on this device.
import { personLineNow } from './engine.js';
import { selectOnFocus } from './select_on_focus.js';
import { showPair } from './pair_view.js';
import { listClients } from './client_store.js';

const byId = (id) => document.getElementById(id);
const input = (id) => /** @type {HTMLInputElement} */ (byId(id));
const FieldIds = ['compareDay', 'compareMonth', 'compareYear'];

/** @type {() => { day: string, month: string, year: string, name?: string } | null} */
let firstPerson = () => null;

function typedPerson() {
  const [day, month, year] = FieldIds.map((id) => input(id).value.replace(/[^0-9]/g, ''));
  return { day, month, year, name: input('compareName').value };
}

// A whole line pasted into any of the dialog's fields fills them all.
function takeWholeLine(event) {
  const text = event.clipboardData?.getData('text/plain') ?? '';
  const person = personLineNow(text);
  if (!person) return;
  event.preventDefault();
  if (person.name !== '') input('compareName').value = person.name;
  [person.day, person.month, person.year].forEach((value, i) => { input(FieldIds[i]).value = value; });
  input('compareYear').focus();
}

const collator = new Intl.Collator('sk');

// The clients kept on this device, by name in Slovak order; picking one
// fills the fields. None kept, or no storage: the list stays away.
async function offerClients() {
  let kept = [];
  try {
    kept = (await listClients()).map(([, client]) => client);
  } catch {
    kept = [];
  }
  kept.sort((a, b) => collator.compare(a.name, b.name));
  const select = /** @type {HTMLSelectElement} */ (byId('compareClient'));
  const none = document.createElement('option');
  none.value = '';
  none.textContent = '–';
  select.replaceChildren(none, ...kept.map((client, i) => {
    const option = document.createElement('option');
    option.value = String(i);
    option.textContent = `${client.name}, ${client.day}.${client.month}.${client.year}`;
    return option;
  }));
  select.onchange = () => {
    const client = kept[Number(select.value)];
    if (select.value === '' || !client) return;
    input('compareName').value = client.name;
    [client.day, client.month, client.year].forEach((value, i) => { input(FieldIds[i]).value = value; });
  };
  byId('compareClients').hidden = kept.length === 0;
}

async function compare(event) {
  event.preventDefault();
  const left = firstPerson();
  if (!left) return;
  const dialog = /** @type {HTMLDialogElement} */ (byId('compareBox'));
  dialog.close();
  // A refused date or name brings the dialog back with what was typed.
  if (!(await showPair(left, typedPerson()))) dialog.showModal();
}

/** @param {{ person: () => ({ day: string, month: string, year: string, name?: string } | null) }} options */
export function setupPairChoice({ person }) {
  firstPerson = person;
  const lengths = ['Input1', 'Input2', 'Input3'].map((id) => input(id).maxLength);
  FieldIds.forEach((id, i) => {
    const field = input(id);
    field.maxLength = lengths[i];
    field.size = lengths[i];
    selectOnFocus(field);
    field.addEventListener('input', () => { field.value = field.value.replace(/[^0-9]/g, ''); });
  });
  for (const id of ['compareName', ...FieldIds]) input(id).addEventListener('paste', takeWholeLine);
  byId('compareForm').addEventListener('submit', compare);
  byId('compareCancel').addEventListener('click', () => /** @type {HTMLDialogElement} */ (byId('compareBox')).close());
  byId('compare').addEventListener('click', async () => {
    await offerClients();
    /** @type {HTMLDialogElement} */ (byId('compareBox')).showModal();
    input('compareName').focus();
  });
}
