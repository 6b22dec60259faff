// SPDX-License-Identifier: MIT
// The texts describe the program as it behaves; keep them in step with the
// screens when those change.
#include "forms/help_text.h"

#include <string_view>

namespace velquor {

const char* gettingStartedText() {
  return R"(This program has three primary functions: AUTOMATIC DESIGN of inductors on powder cores, ANALYSIS of an existing inductor design, and REFERENCES (material data and core material selection). Any of them can be started from the buttons of the main window or from its menus, and you can switch among them at any time: every window stays open until you close it, and each keeps what you entered.

AUTOMATIC DESIGNS:
Press one of the buttons under "TOROID AND E CORES" (DC Biased, Controlled Swing, PFC Boost, AC Inductors, Resonant), or choose the same item in the "Automatic Designs" menu. The requirements window "Toroid & E Core Design Requirements" opens for that application with the core shape chosen in the "Core Selection" menu. Click the red title of the requirements window to step to another application.
Type the inductance in µH, the currents, the voltages and the frequency. Enter moves to the next field, the Up and Down arrows move back and forth, and the first digit you type into a field replaces its old value. Choose the core shape, the winding type, the number of stacked cores and the number of parallel wire strands. "Core Material" opens the material selection.
Press OK, or press Enter twice in a row. The entries are checked; a wrong entry is reported in a "DATA ENTRY ERROR" box and nothing is designed. Otherwise the program walks the catalog of the selected materials (toroids from the smallest size up, E-cores in catalog order) and keeps up to forty cores that carry the inductance at the current within the temperature-rise limit. The electrical properties table of the designs opens; when the search reached the end of the catalog first, a message tells how many cores were found. Select a design in the table to graph its inductance versus current or to analyse it.

ANALYSIS:
The analysis window takes over the design selected in the design table (its part number, stacked cores, wire, strands and turns, and the operating values of the requirement), or starts blank when no design has been made. The essential entries are the core part number, the number of turns and the wire size with the number of strands; the current, voltages, frequency and ambient temperature of the application complete them. OK computes the design. ELECTRICAL and MECHANICAL show the two reports (inductance, magnetising force, flux density, permeability under bias, resistances, losses and temperature rise; winding dimensions and lengths), PRINT prints both, and DC PERM, AC PERM and INDUCTANCE graph the core's percent permeability versus DC bias and AC flux density and the inductance versus current.

REFERENCE DATA:
The "Materials Data" button and menu item open the material property graphs of the selected materials: initial and percent permeability versus DC bias, percent permeability versus AC flux density, effective permeability versus frequency, and core loss at 1 kHz and at 100 kHz, one graph window per material family. "Material Selection" chooses the material families and permeability grades the designs and the graphs consider, separately for toroids and E-cores.

The HELP TOPICS page of the Help menu holds further details on every function.)";
}

const char* helpTopicsText() {
  return R"(HELP TOPICS

    PROGRAM DESCRIPTION
    GETTING STARTED
    MENUS AND BUTTONS
    KEYBOARD SHORTCUTS
    DESIGN TYPES AVAILABLE
    DESIGN REQUIREMENTS
    DESIGN PARAMETERS
    SELECTING CORES
    DATA DISPLAYS
    THE ANALYSIS FUNCTION
    CORE SELECTOR
    TRADE-OFFS
    SWEEPS
    SESSIONS AND FILES
    MAS DOCUMENTS
    PRINTING AND EXPORTS
    DEFINITIONS
        DC Resistance
        Copper Loss
        Core Loss
        Temperature Rise
    UNITS OF MEASURE
    REFERENCES
    OTHER CATALOGS AND OPTIONAL FEATURES
    TECHNICAL SUPPORT

Click a topic in the list beside this text to go to it.

PROGRAM DESCRIPTION:
Velquor designs and analyses inductors wound on magnetic powder cores for the filters of power-electronics converters. It knows one catalog of powder cores: toroids in five material families (QA, QB, QC, QD, QE) and E-cores in two of them (QB, QD), each family in several permeability grades and many sizes. Inductances are entered in µH, currents in Amperes, voltages in Volts, switching frequencies in kilo Hertz and powerline frequencies in Hertz. A requirement is an inductance at a maximum current (optionally a second inductance at a minimum current), an optional maximum DC resistance, the switching voltages or AC conditions of the application, the frequency and the ambient temperature, together with the construction: core shape, stacked cores, winding type and parallel wire strands.

GETTING STARTED:
From the main window press a design button. The requirements window opens; fill in the requirement and press OK. The program walks the catalog of the selected materials and presents up to forty designs in tabular form: the electrical properties table lists each core with its price, AL value, turns, wire, window fill, DC resistance, flux density, permeability, losses and temperature rise. The dimension display lists the core and wound dimensions of the same designs. From a selected design the analysis window opens with that design as its starting point.

MENUS AND BUTTONS:
The menus and the buttons of the main window can be used interchangeably: every design button has its item in the "Automatic Designs" menu, and the material functions are reached both from the buttons of the References column and from the "References" and "Core Selection" menus.

KEYBOARD SHORTCUTS:
Alt+F opens the Files menu. New is Ctrl+N, Open Ctrl+O, Save Session Ctrl+S, Print Ctrl+P (its preview Ctrl+Shift+P on a window's PRINT button) and Exit Ctrl+Q; F1 opens these help topics. Edit > Undo (Ctrl+Z) takes back the last requirement accepted by OK, whose entries come back on the requirements screen, or the last parameters accepted; Redo (Ctrl+Shift+Z) makes the change again. On the requirements and analysis screens Enter moves to the next field and Up and Down move back and forth; Enter twice in a row is OK. After a DATA ENTRY ERROR raised by OK the cursor waits in the entry the message names. In the design table Up, Down, Page Up, Page Down, Home and End select a row, Ctrl+C copies it and Ctrl+Shift+C copies the whole table.

DESIGN TYPES AVAILABLE:

POWER SUPPLY OUTPUT (dc biased) FILTER INDUCTORS:
The output choke of a buck-derived converter. The inductance is held at the maximum peak current; the ON and OFF voltages across the inductor and the switching frequency give the ripple current, which the requirements window shows, and the AC flux density and core loss that follow from it.

CONTROLLED INDUCTANCE SWING FILTER INDUCTORS:
A filter choke whose inductance may fall from a higher value at the minimum current to a lower value at the maximum current. Both inductances and both currents are entered; the inductance at the maximum current must be less than the one at the minimum current.

WIDE SWING FILTER INDUCTORS:
The same requirement as the controlled swing inductor, for a wide ratio of the two inductances. The main window does not offer it as a design of its own; its design parameters can be set on the parameters screen.

INDUCTORS FOR POWER FACTOR BOOST (PFC) applications:
The boost inductor of a power-factor-correction stage. The peak input voltage, the DC output voltage and the switching frequency set the AC excitation over the line cycle; the inductance is held at the peak inductor current.

60 HZ. AC INDUCTORS:
Powerline frequency inductors carrying a sinewave current. The inductance is entered at the maximum rms current and optionally at a minimum rms current; the frequency is entered in Hertz.

RESONANT INDUCTORS:
Inductors of resonant converters carrying a sinewave current. The peak current and peak voltage are entered with the inductance, and the operating frequency is calculated from them; the winding is single layer, and the AC resistance of the winding at the operating frequency is taken into account.

DESIGN REQUIREMENTS:
A requirement consists of the electrical values of the application (inductance, currents, voltages, frequency, optional maximum DC resistance and ambient temperature) and the construction choices (core shape, stacked cores, winding type, parallel wire strands). It is entered in the requirements window, which keeps the values of each application separately for the whole session. "Save Requirement TO File" in the Files menu appends the last accepted requirement to a requirement file.

DESIGN PARAMETERS:
The "Parameters" menu opens the design parameters of the current application: maximum temperature rise, minimum copper area per ampere (or the maximum current density with the metric wire gauge), maximum window fill, minimum percent permeability under DC bias, wire resistivity adjust factor, temperature rise factor and exponent, lead length allowance and ambient temperature, as well as the units of measure and the wire gauge standard. Each value is checked against its allowed range. Designs exceeding these limits are rejected. The settings are saved when the program closes and read back when it starts.

SELECTING CORES:
The default core shape is the toroid; the "Core Selection" menu and the shape box of the requirements window switch to E-cores. By default all materials and all permeability grades are selected. "Material Selection" narrows the choice, separately for toroids and E-cores; only the selected families and grades are searched and graphed. The selection lasts for the session.

DATA DISPLAYS:
The designs are shown in synchronized tabular displays: the electrical properties table and the core dimension table show the same rows, and the row selected in one is the row selected in the other. The "Data Display" menu opens the table and the graphs of the selected design. The line under the table's buttons gives what the selected design achieves at the operating current; a part number followed by * is a design whose inductance there falls below the L1 asked (its whole turns come closest to it), and the line says by how much, e.g. "1 % below L1". Its inductance graph and its analysis show the same inductance.

THE ANALYSIS FUNCTION:
The analysis computes the inductance, the DC magnetising force, the AC flux density, the permeability under bias, the resistances, the losses, the winding dimensions and the temperature rise of one design, whether it was produced here or elsewhere, and shows them as an electrical and a mechanical report that can be printed.

CORE SELECTOR:
References > Core Selector charts, for the chosen shape and material selection, the largest energy L·I² each core holds as a DC-biased filter against its volume, one line per family and grade: each family has its own colour, each grade its own marker and line style. It is drawn at the DC-biased requirement last accepted (marked by a cross, the smallest cores that hold it highlighted), or at 10 A, 100 kHz and 20 % ripple before one was. A click on a core opens the analysis screen with the design the selector made of it (part, turns, wire, stack and strands) and analyses it.

TRADE-OFFS:
The TRADE-OFFS button of the design table charts the kept designs on two quantities chosen with "Across" and "Up" (price, losses, temperature rise, core volume, weight, wound size, turns). The rows that no other row beats on both are joined and marked; a click on a point selects its row in the table.

SWEEPS:
SWEEP... on the requirements screen searches once per value of one of the screen's entries (from, to, the number of values, equal steps or equal ratios) with the other entries as they are, and charts core volume, losses, temperature rise and price against the value, with the table of results beside it. EXPORT CSV saves that table.

SESSIONS AND FILES:
Files > Save Session writes everything you set (each application's requirement and construction, the parameters, units and gauge, the material selection, the core shape, the analysis notes) and the last search's result; "Open Last Session File" or Open brings every screen and the data table back as they were, without searching again. "Save as Logfile" writes the requirement, the parameters and every row of the design table, "Save as Condensed Data File" the selected row only; "Save Requirement TO File" appends the accepted requirement to a requirement file, and "Open Requirement File" loads one of its entries. Open recognises each kind of file by its content.

MAS DOCUMENTS:
A design can be written as a MAS (Magnetic Agnostic Structure) JSON document: "Export MAS..." on the design table writes the selected row, and the MAS button of the analysis screen exports the design analysed or imports a document into the screen's fields and analyses it. A document holds the requirement, the operating point, the core, the winding and the analysis outputs.

PRINTING AND EXPORTS:
PRINT on a window prints what it shows: the design table every row over landscape pages, the analysis its report, a graph or chart one landscape page. Files > Print prints one page for the selected design with its requirement, analysis and notes. Files > Print Preview, the listings' Preview button, and a right click or Ctrl+Shift+P on any PRINT button show the pages first, in a print preview whose own Print prints them. Without a printer the page is saved as a PDF file whose path is shown. EXPORT on a graph or chart window saves it as SVG, PNG or PDF under a name that says what it shows; the sweep's EXPORT CSV and the tables' Copy give the numbers.

DEFINITIONS:

DC Resistance:
The resistance of the winding at the ambient temperature: the mean length of a turn times the turns plus the lead allowance, times the resistance per length of the wire, divided by the number of parallel strands.

Copper Loss:
The square of the rms current times the winding resistance; for resonant inductors the AC resistance of the winding at the operating frequency is used.

Core Loss:
The loss density of the material at the peak AC flux density and the frequency, from the material's loss curves, times the core volume.

Temperature Rise:
The total of core and copper loss divided by the wound surface area gives the power density in milliwatts per square centimetre; the temperature rise is the temperature rise factor times that density raised to the temperature rise exponent.

UNITS OF MEASURE:
Inductance in Henries with metric prefixes (m milli, u micro, n nano: the report, the graphs and the requirement lines write microhenries uH, the other screens µH), AL in nano Henries per turn squared, magnetising force in Oersteds, flux density in Gauss, losses in Watts and milliwatts, temperatures in degrees C, areas in square centimetres and circular mils. Dimensions are shown in inches or millimetres, lengths in feet or metres, weights in pounds or grams, by the units chosen on the parameters screen.

REFERENCES:
1. C. P. Steinmetz, "On the Law of Hysteresis", Transactions of the AIEE, vol. 9, 1892 (core loss as a power of the flux density and the frequency).
2. R. W. Erickson and D. Maksimovic, "Fundamentals of Power Electronics", 2nd ed., Kluwer, 2001, chapters on the boost converter and power factor correction (losses of PFC boost inductors).

OTHER CATALOGS AND OPTIONAL FEATURES:
The program carries one catalog, its own built-in powder-core data. Wire tables (References > Wire Tables), catalog listings (References > Cores Catalog), session files, log files and requirement files (Files menu) are part of the program; README.md describes each file format and the commands of the command line.

TECHNICAL SUPPORT:
For technical support, questions and reports of faults, write to the maintainers of the Velquor project named in its README.md.)";
}

std::vector<std::string> helpContents() {
  // The contents are the indented lines after the page's first line, up to
  // the first line that is not indented.
  std::vector<std::string> entries;
  const std::string_view text = helpTopicsText();
  std::size_t at = text.find('\n');
  while (at != std::string_view::npos && at + 1 < text.size()) {
    const std::size_t end = text.find('\n', at + 1);
    const std::string_view line = text.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
    at = end;
    if (line.empty() && entries.empty()) continue;
    if (line.rfind("    ", 0) != 0) break;
    entries.emplace_back(line.substr(line.find_first_not_of(' ')));
  }
  return entries;
}

std::size_t helpTopicOffset(const std::string& entry) {
  const std::string_view text = helpTopicsText();
  const std::string heading = "\n" + entry + ":\n";
  const std::size_t at = text.find(heading);
  return at == std::string_view::npos ? std::string::npos : at + 1;
}

}  // namespace velquor
