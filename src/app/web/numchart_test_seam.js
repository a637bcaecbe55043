// Appended only to the tests' build of the module (numchart-test.mjs): a
// numchart whose next runs can be made to fail at file operation n.
export async function createNumchartWithFileFaults() {
  const engine = await createNumchartEngine();
  return { numchart: numchartOn(engine), armFileFault: (n) => engine._numchart_arm_file_fault(n) };
}
