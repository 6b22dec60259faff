#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the material curve-fit tables of src/materials/coefficients/.

Every row comes from a few physical parameters per family (below), except the
anchor rows, which are fitted to measured curves and kept exactly as they
stand; the derived rows of a family are placed around its anchors so that the
whole family behaves like one material in several permeability grades.

    scripts/generate_material_coefficients.py           # rewrite the tables
    scripts/generate_material_coefficients.py --check   # exit 1 if a table differs

Models (B gauss, H oersted, f hertz):
  DC bias    percent = 1 / (a + b H^c) + d
  AC flux    percent = sqrt((a + c B + e B^2) / (1 + b B + d B^2))
  frequency  permeability = 1 / (a + b f^c) + d
  core loss  mW/cm3 = d (B f)^2 + f / (a / B^3 + b / B^2.3 + c / B^1.65)
"""

import pathlib
import sys

OUT = pathlib.Path(__file__).resolve().parent.parent / "src" / "materials" / "coefficients"

TOROID_ROWS = [
    ("QD", [14, 19, 26, 35, 40, 60, 75, 90]),
    ("QC", [14, 26, 60, 125, 147, 160]),
    ("QA", [14, 26, 60, 125, 147, 160, 173, 205, 250]),
    ("QB", [14, 26, 40, 60, 75, 90, 125]),
    ("QE", [14, 26, 40, 60, 75, 90, 125]),
]
ECORE_ROWS = [
    ("QD", [14, 26, 40, 60, 75, 90]),
    ("QB", [14, 26, 40, 60, 75, 90]),
]


def sig3(x):
    """Rounds to three significant digits, as the fits are published."""
    if x == 0:
        return 0.0
    return float("%.3g" % x)


# ---- DC bias ---------------------------------------------------------------
# The excess permeability 1/(a + b H^c) halves where b H^c = a; that field is
# K / grade (a higher grade saturates its particles at a lower applied field),
# and c sets how sharply the curve rolls off.
#   family: (K oersted, c)
DC_TOROID = {
    "QD": (7860.0, 1.58),
    "QC": (6800.0, 1.65),
    "QA": (5982.0, 1.96),
    "QB": (5500.0, 1.75),
    "QE": (9500.0, 1.45),
}
# E-cores are pressed from the same powder as the toroids of their family and
# grade, so their DC bias curve is that material's. The only difference of
# the shape is the pair's mated faces, a residual gap g of a few micrometres
# in a path le of several centimetres: it shears the curve by mu g / le, under
# 1 % for these grades and well inside the accuracy of the fits, so the
# derived "QD" rows are the toroid rows. The "QD" grade-14 row stands as it
# was given (it keeps a floor of 41.7 %, with 1/a + d = 100.18). "QB" has its
# own fit, whose excess halves within 10 % of its toroids'.
DC_ECORE = {
    "QB": (5050.0, 1.74),
}
DC_ANCHORS_TOROID = {
    ("QA", 60): (0.01, 1.21e-6, 1.96, 0.0),
    ("QD", 90): (0.01, 8.57e-6, 1.58, 0.0),
}
DC_ANCHORS_ECORE = {
    ("QD", 14): (0.0171, 2.59e-7, 1.55, 41.7),
    ("QB", 60): (0.01, 4.47e-6, 1.74, 0.0),
}


def dc_toroid(family, grade):
    K, c = DC_TOROID[family]
    a = 0.01
    return (a, sig3(a / (K / grade) ** c), c, 0.0)


def dc_ecore(family, grade):
    if family == "QD":
        return dc_toroid(family, grade)
    K, c = DC_ECORE[family]
    a = 0.01
    return (a, sig3(a / (K / grade) ** c), c, 0.0)


# ---- AC flux ---------------------------------------------------------------
# One rational fit per family at grade 60; another grade g follows the same
# curve on a flux axis scaled by k = (g / 60)^alpha: its permeability peaks
# and falls at lower flux the higher its grade. Scaling B by k maps
# (b, c, d, e) to (b k, c k, d k^2, e k^2) and keeps a = 10000.
#   family: ((b, c, d, e) at grade 60, alpha)
AC_FAMILY = {
    "QD": ((0.00031, 6.07, 1.63e-8, -0.000366), 0.3),
    "QC": ((0.000441, 6.67, 1.56e-8, -0.000354), 0.3),
    "QA": ((0.000854, 9.39, -3.55e-9, -0.000589), 0.3),
    # "QB" is the "QA" curve on a flux axis 1.25 times shorter, "QE" the "QD"
    # curve likewise: their AC limits are 5000 and 8000 gauss where the
    # materials they follow reach 6250 and 10000.
    "QB": ((0.000854 * 1.25, 9.39 * 1.25, -3.55e-9 * 1.5625, -0.000589 * 1.5625), 0.3),
    "QE": ((0.00031 * 1.25, 6.07 * 1.25, 1.63e-8 * 1.5625, -0.000366 * 1.5625), 0.3),
}
AC_ANCHORS = {
    ("QD", 60): (10000.0, 0.00031, 6.07, 1.63e-8, -0.000366),
    ("QC", 60): (10000.0, 0.000441, 6.67, 1.56e-8, -0.000354),
    ("QA", 60): (10000.0, 0.000854, 9.39, -3.55e-9, -0.000589),
}


def ac_row(family, grade):
    (b, c, d, e), alpha = AC_FAMILY[family]
    k = (grade / 60.0) ** alpha
    return (10000.0, sig3(b * k), sig3(c * k), sig3(d * k * k), sig3(e * k * k))


# ---- frequency -------------------------------------------------------------
# a = 1/grade, so the effective permeability is the grade at low frequency;
# the permeability halves at f50 (60 / grade)^beta (eddy currents and the
# particles' resonance set in earlier in a more permeable mix), with the
# roll-off exponent c.
#   family: (f50 hertz at grade 60, beta, c)
FREQ_FAMILY = {
    "QD": (2.5e7, 1.0, 1.05),
    "QC": (2.2e7, 1.0, 1.0),
    "QA": ((0.0167 / 5.72e-9) ** (1 / 0.892), 1.0, 0.892),
    "QB": ((0.0167 / 3.02e-11) ** (1 / 1.17), 1.0, 1.17),
    "QE": (2.0e7, 1.0, 0.95),
}
FREQ_ANCHORS = {
    ("QA", 60): (0.0167, 5.72e-9, 0.892, 0.0),
    ("QB", 60): (0.0167, 3.02e-11, 1.17, 0.0),
}


def freq_row(family, grade):
    f50, beta, c = FREQ_FAMILY[family]
    a = sig3(1.0 / grade)
    f = f50 * (60.0 / grade) ** beta
    return (a, sig3(a / f ** c), c, 0.0)


# ---- core loss -------------------------------------------------------------
# One fit per family at grade 60, its loss scaled by m for another material
# ("QC", "QD", "QE" from the "QA" fit) and by (60 / grade)^gamma for another
# grade (the finer insulation of the low grades costs some hysteresis loss).
# A loss scale s divides a, b and c and multiplies d.
#   family: (reference fit (a, b, c, d), m, gamma)
QA_LOSS = (9.92e9, 9.49e8, 4.49e6, 3.24e-14)
QB_LOSS = (7.89e9, 7.11e8, 8.98e6, 2.85e-14)
LOSS_FAMILY = {
    "QA": (QA_LOSS, 1.0, 0.2),
    "QB": (QB_LOSS, 1.0, 0.2),
    "QC": (QA_LOSS, 1.6, 0.2),
    "QD": (QA_LOSS, 1.25, 0.15),
    "QE": (QA_LOSS, 2.0, 0.2),
}
LOSS_ANCHORS = {
    ("QA", 60): QA_LOSS,
    ("QB", 60): QB_LOSS,
}


def loss_row(family, grade):
    (a, b, c, d), m, gamma = LOSS_FAMILY[family]
    s = m * (60.0 / grade) ** gamma
    return (sig3(a / s), sig3(b / s), sig3(c / s), sig3(d * s))


# ---- output ----------------------------------------------------------------
def num(x):
    """A float literal that reads back as the value written."""
    if x == 0:
        return "0"
    if x == int(x) and abs(x) < 1e6:
        return "%d" % x
    text = "%.4g" % x
    if "e" in text:
        mantissa, exponent = text.split("e")
        text = "%se%d" % (mantissa, int(exponent))
    elif "." not in text:
        return text
    return text + "f"


def table(rows, derive, anchors):
    out = []
    for family, grades in rows:
        for grade in grades:
            values = anchors.get((family, grade)) or derive(family, grade)
            out.append((family, grade, values))
    return out


def cpp(name, struct, function, comment, rows):
    lines = ["// SPDX-License-Identifier: MIT"]
    lines += ["// " + line if line else "//" for line in comment]
    lines += [
        "// Written by scripts/generate_material_coefficients.py: its anchor rows stand",
        "// as fitted to measured curves, every other row is derived from the few",
        "// parameters per family given there. Change those and run it again rather",
        "// than editing rows here.",
        '#include "materials/coefficients/coefficient_tables.h"',
        "",
        "namespace velquor {",
        "",
        "namespace {",
        "",
        "// One row a line, as the columns read.",
        "// clang-format off",
        "constexpr %s kRows[] = {" % struct,
    ]
    for family, grade, values in rows:
        lines.append('    {"%s", %d, %s},' % (family, grade, ", ".join(num(v) for v in values)))
    lines += [
        "};",
        "// clang-format on",
        "",
        "}  // namespace",
        "",
        "std::span<const %s> %s() { return kRows; }" % (struct, function),
        "",
        "}  // namespace velquor",
        "",
    ]
    return name, "\n".join(lines)


def files():
    dc_note = [
        "DC bias: percent of initial permeability = 1 / (a + b H^c) + d, H in oersted;",
        "columns family, grade, a, b, c, d.",
    ]
    ac_note = [
        "AC flux: percent of initial permeability = sqrt((a + c B + e B^2) / (1 + b B + d B^2)),",
        "B peak flux density in gauss; columns family, grade, a, b, c, d, e.",
    ]
    freq_note = [
        "Frequency: effective permeability = 1 / (a + b f^c) + d, f in hertz;",
        "columns family, grade, a, b, c, d.",
    ]
    loss_note = [
        "Core loss density, mW/cm3 = d (B f)^2 + f / (a/B^3 + b/B^2.3 + c/B^1.65),",
        "B peak flux density in gauss, f in hertz; columns family, grade, a, b, c, d.",
    ]
    toroid = ["Toroids, 37 rows in family order QD, QC, QA, QB, QE, grades ascending."]
    ecore = ["E-cores, 12 rows: QD then QB, grades 14 to 90."]
    dc_t = ["Every row has a = 0.01 and d = 0: exactly 100 percent at zero bias. The", "excess halves at K / grade oersted (K per family)."]
    dc_e = ["The QD rows but the given grade-14 row are the QD toroid rows: the same material,",
            "and the mated faces of a pair shear the curve by under 1 %."]
    return [
        cpp("dc_bias_toroid.cpp", "DcBiasCoefficients", "dcBiasToroidTable", dc_note + toroid + dc_t,
            table(TOROID_ROWS, dc_toroid, DC_ANCHORS_TOROID)),
        cpp("dc_bias_ecore.cpp", "DcBiasCoefficients", "dcBiasECoreTable", dc_note + ecore + dc_e,
            table(ECORE_ROWS, dc_ecore, DC_ANCHORS_ECORE)),
        cpp("ac_flux_toroid.cpp", "AcFluxCoefficients", "acFluxToroidTable",
            ac_note + toroid + ["Grades follow their family's grade-60 curve on a scaled flux axis."],
            table(TOROID_ROWS, ac_row, AC_ANCHORS)),
        cpp("ac_flux_ecore.cpp", "AcFluxCoefficients", "acFluxECoreTable",
            ac_note + ecore + ["The material is the toroids' own: the rows equal the toroid rows."],
            table(ECORE_ROWS, ac_row, AC_ANCHORS)),
        cpp("frequency_toroid.cpp", "FrequencyCoefficients", "frequencyToroidTable",
            freq_note + toroid + ["a = 1/grade; the roll-off comes earlier the higher the grade."],
            table(TOROID_ROWS, freq_row, FREQ_ANCHORS)),
        cpp("frequency_ecore.cpp", "FrequencyCoefficients", "frequencyECoreTable",
            freq_note + ecore + ["The material is the toroids' own: the rows equal the toroid rows."],
            table(ECORE_ROWS, freq_row, FREQ_ANCHORS)),
        cpp("core_loss_toroid.cpp", "CoreLossCoefficients", "coreLossToroidTable",
            loss_note + toroid + ["Each family scales one fit per grade."],
            table(TOROID_ROWS, loss_row, LOSS_ANCHORS)),
        cpp("core_loss_ecore.cpp", "CoreLossCoefficients", "coreLossECoreTable",
            loss_note + ecore + ["The material is the toroids' own: the rows equal the toroid rows."],
            table(ECORE_ROWS, loss_row, LOSS_ANCHORS)),
    ]


def main():
    check = "--check" in sys.argv[1:]
    differing = []
    for name, text in files():
        path = OUT / name
        if check:
            if not path.exists() or path.read_text() != text:
                differing.append(name)
        else:
            path.write_text(text)
    if differing:
        print("tables differ from their parameters: " + ", ".join(differing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
