// Runs the glTF validator over the given .glb files; prints a line per file and exits 1 on any error.
'use strict';
const fs = require('fs');
const path = require('path');
const validator = require(path.join(__dirname, '.work/node/node_modules/gltf-validator'));

async function main() {
  let failed = 0;
  for (const file of process.argv.slice(2)) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
      uri: path.basename(file),
      maxIssues: 50,
    });
    const i = report.issues;
    console.log(`${i.numErrors} errors ${i.numWarnings} warnings  ${path.relative(process.cwd(), file)}`);
    for (const m of i.messages.filter((m) => m.severity === 0)) {
      console.log(`    ${m.code} ${m.pointer || ''} ${m.message}`);
    }
    if (i.numErrors > 0) failed = 1;
  }
  process.exit(failed);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
