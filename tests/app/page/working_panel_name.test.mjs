// The working of a name's numbers in the panel: a click on each of the
// four numbers of "Jana Nováková" shows its steps letter by letter, each
// letter as typed beside its base letter ("á→A=1"), as numchart-render
// --name gives them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { session } from './browser.mjs';
import { panel, readingsOf, target } from './working_panel.mjs';

const Jana = 'Jana Nováková';
const cli = readingsOf('29', '12', '1975', '--name', Jana);

test('the panel shows the working of each name number, letter by letter', async () => {
  const s = await session('file');
  try {
    await s.press('Shift+Tab');
    await s.type(Jana);
    await s.press('Enter');
    for (const text of ['29', '12', '1975']) {
      await s.type(text);
      await s.press('Enter');
    }
    await s.waitForSelector(target('nameNumber'));
    /** @type {Array<['nameNumber' | 'vowelNumber' | 'consonantNumber' | 'firstNameNumber', string]>} */
    const letters = [
      // the number, a letter of its first step as typed beside its value
      ['nameNumber', 'á→A=1'],
      ['vowelNumber', 'á→A=1'],
      ['consonantNumber', 'v→V=4'],
      ['firstNameNumber', 'a→A=1'],
    ];
    for (const [key, letter] of letters) {
      const slot = cli.slots[key];
      assert.ok(slot && slot.steps.length > 0, `${key} in numchart-render's readings`);
      await s.click(target(key));
      const shown = await panel(s);
      assert.ok(shown, `${key}: the panel open`);
      assert.deepEqual(shown, { name: `${slot.label.replace(/:$/, '')}: ${slot.text}`, steps: slot.steps }, key);
      assert.ok(shown.steps[0].includes(letter), `${key}: ${shown.steps[0]}`);
    }
    assert.match((await panel(s))?.steps.join(' ') ?? '', /= 8$/, 'the first name "Jana": 1+1+5+1 = 8');
  } finally {
    await s.done();
  }
});
