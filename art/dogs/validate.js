// Checks .glb files with the Khronos glTF validator; exits non-zero when any file has an error.
'use strict';
const fs = require('fs');
const path = require('path');
const validator = require(process.env.GLTF_VALIDATOR || 'gltf-validator');

async function main() {
  let failed = 0;
  for (const file of process.argv.slice(2)) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
      maxIssues: 50,
    });
    const i = report.issues;
    console.log(`${path.basename(file)}: ${i.numErrors} errors, ${i.numWarnings} warnings`);
    for (const m of i.messages) {
      if (m.severity === 0) console.log(`  ${m.code} ${m.pointer || ''} ${m.message}`);
    }
    if (i.numErrors > 0) failed++;
  }
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(2);
});
