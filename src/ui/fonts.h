#pragma once
// The faces the windows ask for. None of them exists on a stock Linux desktop, so
// each is replaced by an installed stand-in, chosen here and nowhere else.
#include <QFont>

namespace markka::ui {

enum class Face { MsSansSerif, Fixedsys, TimesNewRoman, PipeDream, TempusSansItc };

struct Style {
  bool bold = false;
  bool underline = false;
};

// "Fixedsys" comes in its one size, whatever the points.
QFont makeFont(Face face, double points, Style style = {});

// A font as a table of controls names it.
struct FontSpec {
  Face face = Face::MsSansSerif;
  double points = 8;
  Style style{};
};
inline QFont makeFont(FontSpec spec) { return makeFont(spec.face, spec.points, spec.style); }

// What a control whose font is not named uses: "MS Sans Serif" 8.
QFont defaultFont();

}  // namespace markka::ui
