// The page's script: window.zelkor over the WebAssembly module, and the page
// that feeds it a lab sheet and shows what comes back.
"use strict";
(function () {
  const moduleReady = createZelkorModule();

  // {error} from the module becomes a rejected Promise whose message is the module's.
  function settled(value) {
    if (value && typeof value.error === "string") throw new Error(value.error);
    return value;
  }

  // What each result of speciate or equilibrate was computed from, {fields,
  // steps}: the module recomputes a water from it, since a plain object
  // cannot hold the library's computed water. Copies, so that a caller's
  // later edits do not change what a result stands for.
  const madeFrom = new WeakMap();
  function remember(result, fields, steps) {
    try {
      madeFrom.set(result, structuredClone({ fields: fields, steps: steps }));
    } catch (e) {
      // Fields that cannot be copied leave the result without a recipe: equilibrate says so.
    }
    return result;
  }
  function recipeOf(water) {
    const known = water !== null && typeof water === "object" && madeFrom.get(water);
    if (known) return known;
    if (water !== null && typeof water === "object" && "status" in water)
      throw new Error("water: not a result of this page's speciate or equilibrate; give it, or the fields of speciate");
    return { fields: water, steps: [] };
  }

  const zelkor = {
    ready: moduleReady.then(function () { return undefined; }),
    // One water: the Python module's keywords (ph, temperature, units, Ca, ...);
    // the result has the fields of its Result.to_dict().
    speciate: function (fields) {
      return moduleReady.then(function (m) { return remember(settled(m.speciate(fields)), fields, []); });
    },
    // A result of speciate or equilibrate (or the fields of speciate) brought to
    // equilibrium with {minerals: {name: si or [si, amount]}, gases: {CO2: log_p,
    // O2: log_p}, temperature}: the fields of speciate's result and phases.
    equilibrate: function (water, options) {
      return moduleReady.then(function (m) {
        const recipe = recipeOf(water);
        const steps = recipe.steps.concat([options === undefined ? null : options]);
        return remember(settled(m.equilibrate(recipe.fields, steps)), recipe.fields, steps);
      });
    },
    // A lab sheet (CSV text) as zelkor-import reads it; options {units,
    // below_detection, alkalinity_as, ignore_unknown}. Resolves to {notes, samples, tables, chart}.
    sheet: function (csv, options) {
      return moduleReady.then(function (m) { return settled(m.sheet(String(csv), options || {})); });
    },
  };
  window.zelkor = zelkor;

  const $ = function (id) { return document.getElementById(id); };
  let tables = null;

  function element(tag, attributes, text) {
    const e = document.createElement(tag);
    for (const name in attributes || {}) e.setAttribute(name, attributes[name]);
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function table(className, columns, rows, decorate) {
    const t = element("table", { class: className });
    const head = t.createTHead().insertRow();
    for (const c of columns) head.appendChild(element("th", { scope: "col" }, c.label));
    const body = t.createTBody();
    for (const row of rows) {
      const tr = body.insertRow();
      for (const c of columns) tr.appendChild(element("td", { class: c.key }, row[c.key]));
      if (decorate) decorate(tr, row);
    }
    return t;
  }

  function descriptionTable(sample) {
    const shown = sample.description.filter(function (d) { return d.value !== ""; });
    return table("description", [{ key: "name", label: "" }, { key: "value", label: "value" }],
      shown.map(function (d) { return { name: d.name.replace(/_/g, " "), value: d.value }; }));
  }

  const speciesColumns = [
    { key: "name", label: "species" }, { key: "charge", label: "charge" }, { key: "ppm", label: "ppm" },
    { key: "molality", label: "molality" }, { key: "activity", label: "activity" },
    { key: "log_activity", label: "log activity" }, { key: "gamma", label: "gamma" },
  ];
  const saturationColumns = [
    { key: "name", label: "mineral" }, { key: "log_iap", label: "log IAP" }, { key: "log_kt", label: "log KT" },
    { key: "si", label: "SI = log IAP/KT" },
  ];

  function sampleSection(sample) {
    const s = element("section", { class: "sample" });
    s.appendChild(element("h2", {}, sample.title.trim() || "(no title)"));
    if (sample.outcome !== "converged") {
      s.appendChild(element("p", { class: "outcome" }, sample.outcome + (sample.reason ? ": " + sample.reason : "")));
      return s;
    }
    const parts = element("div", { class: "parts" });
    const left = element("div");
    left.appendChild(element("h3", {}, "Description of solution"));
    left.appendChild(descriptionTable(sample));
    left.appendChild(element("h3", {}, "Saturation indices"));
    left.appendChild(table("saturation", saturationColumns, sample.saturation.map(function (m) {
      return Object.assign({}, m, { si: m.si || m.reason });
    }), function (tr, m) {
      tr.setAttribute("data-mineral", m.name);
      const si = Number(m.si);
      if (m.si !== "" && si > 0.5) tr.className = "over";
      if (m.si !== "" && si < -0.5) tr.className = "under";
    }));
    const right = element("div");
    right.appendChild(element("h3", {}, "Distribution of species"));
    right.appendChild(table("species", speciesColumns, sample.species));
    parts.appendChild(left);
    parts.appendChild(right);
    s.appendChild(parts);
    return s;
  }

  function show(result) {
    const results = $("results");
    results.replaceChildren();
    $("notes").replaceChildren(...result.notes.map(function (n) { return element("p", {}, n); }));
    if (result.chart) {
      const chart = element("section", { class: "chart" });
      chart.insertAdjacentHTML("beforeend", result.chart.replace(/^<\?xml[^>]*>\s*/, ""));
      results.appendChild(chart);
    }
    for (const sample of result.samples) results.appendChild(sampleSection(sample));
  }

  function compute() {
    $("errors").textContent = "";
    $("status").textContent = "Computing…";
    const options = {
      units: $("units").value, below_detection: $("below-detection").value, alkalinity_as: $("alkalinity-as").value,
      ignore_unknown: $("ignore-unknown").checked,
    };
    return zelkor.sheet($("analysis").value, options).then(function (result) {
      tables = result.tables;
      $("download").disabled = false;
      show(result);
      const n = result.samples.length;
      $("status").textContent = n + (n === 1 ? " sample" : " samples") + " computed.";
    }, function (error) {
      tables = null;
      $("download").disabled = true;
      $("results").replaceChildren();
      $("notes").replaceChildren();
      $("errors").textContent = error.message;
      $("status").textContent = "";
    });
  }

  function download() {
    if (!tables) return;
    for (const name of ["samples", "species", "saturation"]) {
      const a = element("a", { download: name + ".csv" });
      a.href = URL.createObjectURL(new Blob([tables[name]], { type: "text/csv" }));
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(a.href); }, 0);
    }
  }

  window.addEventListener("DOMContentLoaded", function () {
    $("compute").addEventListener("click", compute);
    $("download").addEventListener("click", download);
    zelkor.ready.then(function () {
      $("compute").disabled = false;
      $("status").textContent = "Ready: press Compute.";
    }, function (error) {
      $("errors").textContent = "The model could not be loaded: " + error;
    });
  });
})();
