"""The diagrams of a water-quality report, drawn with matplotlib.

    import zelkor.plot
    fig = zelkor.plot.piper(analyses)      # a pandas DataFrame, one water a row
    fig.savefig("piper.png", dpi=80)

Every function returns a matplotlib.figure.Figure and draws nothing on screen,
so it works under any backend (Agg included). The water diagrams (piper, stiff,
schoeller) take a DataFrame of analyses, its columns as speciate_frame accepts
them (title, units, Ca, Mg, Na, K, Cl, SO4, HCO3, CO3, ...), or a list of
Results. Concentrations become meq/L through the database's formula weights
and charges, by the same conversion of units the model makes; a row without a
pH is converted at pH 7, which changes no total. The saturation plots take
Results, the frame of results_frame or speciate_frame, or analyses, which they
speciate first.

The numbers behind each picture are there too (piper_coordinates,
stiff_vertices, meq_frame), so a picture can be checked or redrawn.
"""
import math

try:
    import pandas as pd
    from matplotlib.figure import Figure
except ImportError as e:
    raise ImportError("zelkor.plot needs pandas and matplotlib (Debian: python3-pandas, python3-matplotlib): %s"
                      % e) from e

import zelkor

__all__ = ["meq_frame", "piper_coordinates", "piper", "stiff_vertices", "stiff", "schoeller",
           "saturation", "along"]

# The ions of the diagrams, as (label, database names of the totals summed).
CATIONS = (("Ca", ("CA",)), ("Mg", ("MG",)), ("Na+K", ("NA", "K")))
ANIONS = (("HCO3+CO3", ("HCO3", "CO3")), ("SO4", ("SO4",)), ("Cl", ("CL",)))
# The equilibrium band of saturation indices.
BAND = 0.5

_SQRT3_2 = math.sqrt(3) / 2
# Gap between the two triangles of the Piper diagram, as a fraction of a side.
_GAP = 0.2


# --- from analyses or results to meq/L ------------------------------------------

def _is_missing(v):
    if v is None:
        return True
    try:
        return bool(pd.isna(v))
    except (TypeError, ValueError):
        return False


def _results_of(data, **options):
    """The Results of data: a Result, a list of them, or a DataFrame of analyses."""
    if isinstance(data, zelkor.Result):
        return [data]
    if isinstance(data, pd.DataFrame):
        if "status" in data.columns:
            raise ValueError("a frame of results holds no analyses: pass the analyses or the Results")
        out = []
        for label, row in data.iterrows():
            values = {"ph": 7.0}
            values.update(options)
            values.update({str(k): v for k, v in row.items() if not _is_missing(v)})
            if not any(k.lower() == "title" for k in values):
                values["title"] = str(label)
            try:
                out.append(zelkor.speciate(**values))
            except ValueError as e:
                raise ValueError("row %s, %s" % (label, e)) from None
        return out
    results = list(data)
    for r in results:
        if not isinstance(r, zelkor.Result):
            raise ValueError("expected a DataFrame of analyses or zelkor.Result objects, got %r" % (r,))
    return results


def _meq(result):
    """meq/L of each analysed input species of a result, by database name."""
    if not result.totals:
        raise ValueError("%r: %s, so it has no analysis to plot (%s)" % (result.title, result.status, result.message))
    return {t.name: t.mg_l / t.formula_weight * abs(t.charge) for t in result.totals if t.charge != 0}


def meq_frame(data, **options):
    """meq_frame(data, **options) -> pandas.DataFrame

    One row per water (indexed by title): meq/L of each ion group of the
    diagrams (Ca, Mg, Na+K, HCO3+CO3, SO4, Cl), their sums 'cations' and
    'anions', and the meq percentages of each group in its sum ('Ca %', ...).
    data is a DataFrame of analyses or a list of Results; options fill in for
    every row of a frame, as for speciate_frame (units="meq/L", density=...).
    For MOLE/KG input the model keeps ppm in place of mg/L, so the values are
    meq per kg of solution.
    """
    rows = []
    for r in _results_of(data, **options):
        meq = _meq(r)
        row = {"title": r.title}
        for side, groups in (("cations", CATIONS), ("anions", ANIONS)):
            total = 0.0
            for label, names in groups:
                row[label] = sum(meq.get(n, 0.0) for n in names)
                total += row[label]
            row[side] = total
            for label, _ in groups:
                row[label + " %"] = 100 * row[label] / total if total > 0 else math.nan
        rows.append(row)
    columns = ["title"] + [g for g, _ in CATIONS + ANIONS] + ["cations", "anions"] + \
              [g + " %" for g, _ in CATIONS + ANIONS]
    return pd.DataFrame(rows, columns=columns).set_index("title")


# --- Piper ------------------------------------------------------------------------

def _cation_point(ca, mg, nak):
    """Fractions to the cation triangle: Ca at (0, 0), Na+K at (1, 0), Mg on top."""
    return nak + mg / 2, _SQRT3_2 * mg


def _anion_point(hco3, so4, cl):
    """Fractions to the anion triangle: HCO3+CO3 at (1+gap, 0), Cl at (2+gap, 0), SO4 on top."""
    return 1 + _GAP + cl + so4 / 2, _SQRT3_2 * so4


def _diamond_point(camg, clso4):
    """The diamond: its bottom corner is Na+K with HCO3+CO3, its left Ca+Mg with
    HCO3+CO3, its right Na+K with Cl+SO4, its top Ca+Mg with Cl+SO4."""
    x0, y0 = 1 + _GAP / 2, _SQRT3_2 * _GAP
    return x0 + (clso4 - camg) / 2, y0 + _SQRT3_2 * (camg + clso4)


def piper_coordinates(data, **options):
    """piper_coordinates(data, **options) -> pandas.DataFrame

    Where each water sits on the Piper diagram of piper(): the meq_frame
    columns plus (cation_x, cation_y), (anion_x, anion_y) and (diamond_x,
    diamond_y), in units of a triangle's side.
    """
    f = meq_frame(data, **options)
    p = {g: f[g + " %"] / 100 for g, _ in CATIONS + ANIONS}
    f["cation_x"], f["cation_y"] = _cation_point(p["Ca"], p["Mg"], p["Na+K"])
    f["anion_x"], f["anion_y"] = _anion_point(p["HCO3+CO3"], p["SO4"], p["Cl"])
    f["diamond_x"], f["diamond_y"] = _diamond_point(p["Ca"] + p["Mg"], p["SO4"] + p["Cl"])
    return f


def _triangle(ax, corner, point, names, inner):
    """A triangle with its 20 % grid; corner is its lower-left corner, names its
    corners (left, top, right), inner the side that faces the other triangle."""
    x0 = corner
    outline = [point(1, 0, 0), point(0, 0, 1), point(0, 1, 0), point(1, 0, 0)]
    ax.plot([q[0] for q in outline], [q[1] for q in outline], color="black", lw=1)
    for i in range(1, 5):
        f = i / 5
        for a, b in ((point(f, 0, 1 - f), point(f, 1 - f, 0)), (point(0, f, 1 - f), point(1 - f, f, 0)),
                     (point(1 - f, 0, f), point(0, 1 - f, f))):
            ax.plot([a[0], b[0]], [a[1], b[1]], color="0.8", lw=0.6, zorder=0)
    left, top, right = names
    # Outer corners are named beside them, inner ones under them, clear of the gap.
    if inner == "right":
        ax.text(x0 - 0.02, 0, left, ha="right", va="center", fontsize=10)
        ax.text(x0 + 1, -0.03, right, ha="right", va="top", fontsize=10)
    else:
        ax.text(x0, -0.03, left, ha="left", va="top", fontsize=10)
        ax.text(x0 + 1.02, 0, right, ha="left", va="center", fontsize=10)
    ax.text(x0 + 0.5, _SQRT3_2 + 0.03, top, ha="center", va="bottom", fontsize=10)


def _diamond(ax):
    corners = [_diamond_point(0, 0), _diamond_point(1, 0), _diamond_point(1, 1), _diamond_point(0, 1),
               _diamond_point(0, 0)]
    ax.plot([c[0] for c in corners], [c[1] for c in corners], color="black", lw=1)
    for i in range(1, 5):
        f = i / 5
        for a, b in ((_diamond_point(f, 0), _diamond_point(f, 1)), (_diamond_point(0, f), _diamond_point(1, f))):
            ax.plot([a[0], b[0]], [a[1], b[1]], color="0.8", lw=0.6, zorder=0)
    # Each edge named by the sum that grows along it, outside the diamond.
    d = 0.09
    for (camg, clso4), label, rotation, (dx, dy) in (
            ((0.5, 0), "Ca+Mg", -60, (-d, -d / 2)), ((0, 0.5), "Cl+SO4", 60, (d, -d / 2)),
            ((1, 0.5), "Cl+SO4", 60, (-d, d / 2)), ((0.5, 1), "Ca+Mg", -60, (d, d / 2))):
        x, y = _diamond_point(camg, clso4)
        ax.text(x + dx, y + dy, label, ha="center", va="center", rotation=rotation, fontsize=9)


def _colors(n):
    cycle = ["tab:blue", "tab:orange", "tab:green", "tab:red", "tab:purple", "tab:brown", "tab:pink",
             "tab:gray", "tab:olive", "tab:cyan"]
    markers = ["o", "s", "^", "D", "v", "P", "X", "<", ">", "*"]
    return [(cycle[i % 10], markers[(i // 10) % 10]) for i in range(n)]


def piper(data, labels=True, **options):
    """piper(data, labels=True, **options) -> matplotlib.figure.Figure

    The Piper diagram: the cation triangle (Ca, Mg, Na+K) and the anion
    triangle (HCO3+CO3, SO4, Cl) in meq percent, and the diamond between them
    (Ca+Mg against Cl+SO4). Each water is one marker in all three fields, named
    by its title in the legend and, with labels, beside its point in the
    diamond. data and options as for meq_frame.
    """
    c = piper_coordinates(data, **options)
    fig = Figure(figsize=(8, 7.4))
    ax = fig.add_subplot()
    ax.set_aspect("equal")
    ax.axis("off")
    _triangle(ax, 0, _cation_point, ("Ca", "Mg", "Na+K"), inner="right")
    _triangle(ax, 1 + _GAP, _anion_point, ("HCO3+CO3", "SO4", "Cl"), inner="left")
    _diamond(ax)
    for (title, row), (color, marker) in zip(c.iterrows(), _colors(len(c))):
        for px, py in (("cation_x", "cation_y"), ("anion_x", "anion_y"), ("diamond_x", "diamond_y")):
            ax.scatter([row[px]], [row[py]], color=color, marker=marker, s=40, edgecolor="black", lw=0.5,
                       zorder=3, label=title if px == "cation_x" else None)
        if labels:
            ax.annotate(title, (row["diamond_x"], row["diamond_y"]), xytext=(6, 4), textcoords="offset points",
                        fontsize=8)
    ax.text(0.5, -0.16, "Cations, meq %", ha="center", va="top", fontsize=11)
    ax.text(1.5 + _GAP, -0.16, "Anions, meq %", ha="center", va="top", fontsize=11)
    ax.set_xlim(-0.2, 2.2 + _GAP)
    ax.set_ylim(-0.25, _SQRT3_2 * (2 + _GAP) + 0.1)
    if len(c) <= 20:
        ax.legend(loc="upper left", fontsize=8, frameon=False)
    fig.subplots_adjust(left=0.02, right=0.98, bottom=0.02, top=0.98)
    return fig


# --- Stiff ------------------------------------------------------------------------

# The rows of a Stiff diagram, top to bottom: (cation group, anion group).
STIFF_ROWS = (("Na+K", "Cl"), ("Ca", "HCO3+CO3"), ("Mg", "SO4"))


def stiff_vertices(data, **options):
    """stiff_vertices(data, **options) -> list of (title, list of (x, y))

    The polygon of each water's Stiff diagram: cations to the left (x = -meq/L),
    anions to the right (x = meq/L), one row of the diagram at y = 2, 1, 0 for
    Na+K | Cl, Ca | HCO3+CO3 and Mg | SO4. The vertices go round: the cations
    top to bottom, then the anions bottom to top. One entry per water, in
    order, also when titles repeat.
    """
    f = meq_frame(data, **options)
    out = []
    for title, row in f.iterrows():
        n = len(STIFF_ROWS)
        left = [(-row[cat], float(n - 1 - i)) for i, (cat, _) in enumerate(STIFF_ROWS)]
        right = [(row[an], float(n - 1 - i)) for i, (_, an) in enumerate(STIFF_ROWS)]
        out.append((title, left + right[::-1]))
    return out


def stiff(data, columns=3, common_scale=True, **options):
    """stiff(data, columns=3, common_scale=True, **options) -> matplotlib.figure.Figure

    One Stiff diagram per water, laid out in rows of `columns`. With
    common_scale all share one scale of meq/L, so that sizes compare; without,
    each fills its own, so that the shapes of weak and strong waters show
    alike. data and options as for meq_frame.
    """
    shapes = stiff_vertices(data, **options)
    n = len(shapes)
    if n == 0:
        raise ValueError("no waters to plot")
    columns = max(1, min(columns, n))
    rows = -(-n // columns)
    def reach(vertices):
        return 1.1 * (max(abs(x) for x, _ in vertices) or 1.0)

    common = max(reach(v) for _, v in shapes)
    fig = Figure(figsize=(3.6 * columns, 2.3 * rows + 0.3))
    for i, (title, vertices) in enumerate(shapes):
        ax = fig.add_subplot(rows, columns, i + 1)
        color = _colors(n)[i][0]
        ax.fill([x for x, _ in vertices], [y for _, y in vertices], color=color, alpha=0.35)
        ax.plot([x for x, _ in vertices + vertices[:1]], [y for _, y in vertices + vertices[:1]], color=color,
                lw=1.2)
        ax.axvline(0, color="black", lw=0.8)
        r = common if common_scale else reach(vertices)
        ax.set_xlim(-r, r)
        ax.set_ylim(-0.4, len(STIFF_ROWS) - 0.6)
        ax.set_yticks(range(len(STIFF_ROWS)))
        ax.set_yticklabels([cat for cat, _ in STIFF_ROWS][::-1], fontsize=8)
        right = ax.secondary_yaxis("right")
        right.set_yticks(range(len(STIFF_ROWS)))
        right.set_yticklabels([an for _, an in STIFF_ROWS][::-1], fontsize=8)
        ax.set_title(title, fontsize=9)
        ax.tick_params(axis="x", labelsize=8)
        ax.xaxis.set_major_formatter(lambda v, _: "%g" % abs(v))
        ax.set_xlabel("cations  meq/L  anions", fontsize=8)
    fig.tight_layout()
    return fig


# --- Schoeller --------------------------------------------------------------------

SCHOELLER_IONS = ("Ca", "Mg", "Na+K", "Cl", "SO4", "HCO3+CO3")


def schoeller(data, **options):
    """schoeller(data, **options) -> matplotlib.figure.Figure

    The Schoeller diagram: meq/L of Ca, Mg, Na+K, Cl, SO4 and HCO3+CO3 on a
    logarithmic axis, one line per water. An ion that was not analysed (0 meq/L)
    has no point and breaks its line. data and options as for meq_frame.
    """
    f = meq_frame(data, **options)
    fig = Figure(figsize=(7, 4.8))
    ax = fig.add_subplot()
    xs = list(range(len(SCHOELLER_IONS)))
    for (title, row), (color, marker) in zip(f.iterrows(), _colors(len(f))):
        ys = [row[g] if row[g] > 0 else math.nan for g in SCHOELLER_IONS]
        ax.plot(xs, ys, color=color, marker=marker, label=title)
    ax.set_yscale("log")
    ax.set_xticks(xs)
    ax.set_xticklabels(SCHOELLER_IONS)
    ax.set_ylabel("meq/L")
    ax.grid(True, which="both", color="0.9")
    ax.set_xlim(-0.3, len(xs) - 0.7)
    if len(f) <= 20:
        ax.legend(fontsize=8, frameon=False)
    fig.tight_layout()
    return fig


# --- saturation indices -----------------------------------------------------------

def _results_table(data, **options):
    """A frame of results (one row per sample, 'SI <mineral>' columns)."""
    if isinstance(data, pd.DataFrame):
        if "status" in data.columns:
            return data
        return zelkor.speciate_frame(data, **options)
    if isinstance(data, zelkor.Result):
        data = [data]
    return zelkor.results_frame(list(data))


def _mineral_columns(table, minerals, limit):
    if minerals is not None:
        columns = ["SI " + str(m).upper() for m in minerals]
        missing = [c[3:] for c in columns if c not in table.columns]
        if missing:
            raise KeyError("no saturation index for %s" % ", ".join(missing))
        return columns
    known = [c for c in table.columns if c.startswith("SI ") and table[c].notna().any()]
    nearest = sorted(known, key=lambda c: table[c].abs().min())[:limit]
    return [c for c in known if c in nearest]


def saturation(results, minerals=None, limit=20, **options):
    """saturation(results, minerals=None, limit=20, **options) -> matplotlib.figure.Figure

    Saturation indices (log IAP/KT) of each sample for each mineral, with the
    band of +-0.5 taken as equilibrium shaded. results is a list of Results, a
    frame of results_frame or speciate_frame, or a frame of analyses (speciated
    first, with options). minerals names the minerals, in order; by default the
    `limit` minerals nearest equilibrium of those that have an index.
    """
    table = _results_table(results, **options)
    columns = _mineral_columns(table, minerals, limit)
    if not columns:
        raise ValueError("no saturation indices to plot")
    fig = Figure(figsize=(8, 1.2 + 0.32 * max(len(columns), len(table) + 1)), layout="constrained")
    ax = fig.add_subplot()
    ys = list(range(len(columns)))[::-1]
    ax.axvspan(-BAND, BAND, color="0.88", zorder=0, label="equilibrium (±%g)" % BAND)
    ax.axvline(0, color="0.5", lw=0.8, zorder=0)
    titles = table["title"] if "title" in table.columns else table.index.astype(str)
    for (i, row), title, (color, marker) in zip(table.iterrows(), titles, _colors(len(table))):
        ax.scatter([row[c] for c in columns], ys, color=color, marker=marker, s=30, label=title, zorder=3)
    ax.set_yticks(ys)
    ax.set_yticklabels([c[3:] for c in columns], fontsize=9)
    ax.set_xlabel("saturation index, log (IAP/KT)")
    ax.grid(True, axis="y", color="0.93")
    if len(table) <= 20:
        ax.legend(fontsize=8, frameon=False, loc="upper left", bbox_to_anchor=(1.01, 1))
    return fig


def _axis_label(name):
    """A column's label with its units: the Result field's own description."""
    if name.startswith("SI "):
        return "SI %s, log (IAP/KT)" % name[3:]
    prop = getattr(zelkor.Result, name, None)
    doc = getattr(prop, "__doc__", None)
    if isinstance(prop, property) and doc:
        return doc.split(" (None")[0]
    return name


def along(results, x, y=None, xlabel=None, limit=8, **options):
    """along(results, x, y=None, xlabel=None, limit=8, **options) -> matplotlib.figure.Figure

    Values along a series of samples (a reaction, a titration, a temperature
    series). x is a column of the results (such as "temperature") or a
    sequence of one value per sample, named by xlabel. y is a column or a list
    of columns ("ph", "ionic_strength", "specific_conductance", "SI CALCITE");
    by default the `limit` saturation indices nearest equilibrium, drawn with
    the +-0.5 band. Columns of one kind share an axis; results as for
    saturation().
    """
    table = _results_table(results, **options)
    if isinstance(x, str):
        if x not in table.columns:
            raise KeyError("no column %r in the results" % x)
        xs, xlabel = table[x].tolist(), xlabel or _axis_label(x)
    else:
        xs = list(x)
        if len(xs) != len(table):
            raise ValueError("x has %d values for %d samples" % (len(xs), len(table)))
    if y is None:
        ys = _mineral_columns(table, None, limit)
    else:
        ys = [y] if isinstance(y, str) else list(y)
    for c in ys:
        if c not in table.columns:
            raise KeyError("no column %r in the results" % c)
    si = [c for c in ys if c.startswith("SI ")]
    other = [c for c in ys if not c.startswith("SI ")]
    panels = ([si] if si else []) + [[c] for c in other]
    if not panels:
        raise ValueError("nothing to plot")
    fig = Figure(figsize=(7, 1.2 + 2.6 * len(panels)))
    axes = fig.subplots(len(panels), 1, sharex=True, squeeze=False)[:, 0]
    for ax, cols in zip(axes, panels):
        if cols is si:
            ax.axhspan(-BAND, BAND, color="0.88", zorder=0)
            ax.axhline(0, color="0.5", lw=0.8, zorder=0)
            ax.set_ylabel("saturation index,\nlog (IAP/KT)")
        else:
            ax.set_ylabel(_axis_label(cols[0]))
        for c, (color, marker) in zip(cols, _colors(len(cols))):
            ax.plot(xs, table[c].tolist(), color=color, marker=marker, ms=4, label=c[3:] if cols is si else c)
        if cols is si:
            ax.legend(fontsize=8, frameon=False, ncol=2)
        ax.grid(True, color="0.93")
    axes[-1].set_xlabel(xlabel or "")
    fig.tight_layout()
    return fig
