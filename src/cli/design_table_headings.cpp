// SPDX-License-Identifier: MIT
#include "cli/design_table_headings.h"

namespace velquor {

// Picks the column titles for one view of the design table. A title's position is its column
// number, so the order must match the cells printed under it. The electrical and toroid lists hold
// 12 titles and the E core list 15.
std::vector<std::string> designTableHeadings(TableView view, Application application) {
  // Decides two electrical columns: a resonant run has Rac Ohms then Bac Gauss where another run
  // has Bac Gauss then %Perm.
  const bool resonant = application == Application::Resonant;
  switch (view) {
    case TableView::Electrical:
      return {"Core Part Number",
              "Price",
              "AL nH",
              "Turns",
              "Wire",
              "%Fill",
              "Rdc Ohms",
              resonant ? "Rac Ohms" : "Bac Gauss",
              resonant ? "Bac Gauss" : "%Perm",
              "Core Loss W",
              "Copper Loss W",
              "Temp Rise C"};
    case TableView::ToroidDimensions:
      return {"Core Part Number",
              "OD",
              "ID",
              "Height",
              "Ac sq cm",
              "Lm cm",
              "Turns",
              "Wire",
              "Dia",
              "Wound OD",
              "Wound ID",
              "Wound Height"};
    case TableView::ECoreDimensions:
      return {"Core Part Number",
              "A",
              "B",
              "C",
              "D",
              "F",
              "G",
              "Ac sq cm",
              "Lm cm",
              "Turns",
              "Wire",
              "Dia",
              "Build",
              "Height",
              "Flange"};
  }
  // Reached by a value that matches no case above.
  return {};
}

}  // namespace velquor
