// Times zelkor.speciate of the page's module in node on the waters of a JSON
// file: node bench_speciate.js zelkor_module.js waters.json ROUNDS
// Prints the microseconds per water of the fastest round.
"use strict";
const [modulePath, watersPath, rounds] = process.argv.slice(2);
const waters = JSON.parse(require("fs").readFileSync(watersPath, "utf8"));
require(require("path").resolve(modulePath))().then(function (m) {
  let best = Infinity;
  for (let r = 0; r < Number(rounds || 5); ++r) {
    const start = process.hrtime.bigint();
    for (const w of waters) {
      const result = m.speciate(w);
      if (result.error) throw new Error(result.error);
    }
    best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e3 / waters.length);
  }
  console.log(best.toFixed(1));
});
