#include "fonts.h"

#include <QStringList>
#include <array>

namespace markka::ui {
namespace {

struct StandIn {
  Face face;
  std::array<const char*, 2> families;  // the stand-in, then a fallback
  QFont::StyleHint hint;
};

// "Fixedsys" needs a fixed-width face so that texts padded with blanks line up.
// The display faces are picked so that the given captions fit their boxes.
constexpr std::array<StandIn, 5> standIns{{
    {Face::MsSansSerif, {"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif},
    {Face::Fixedsys, {"Terminus (TTF)", "DejaVu Sans Mono"}, QFont::Monospace},
    {Face::TimesNewRoman, {"Liberation Serif", "DejaVu Serif"}, QFont::Serif},
    {Face::PipeDream, {"URW Gothic", "DejaVu Sans"}, QFont::Decorative},
    {Face::TempusSansItc, {"Comic Neue", "DejaVu Sans"}, QFont::Decorative},
}};

}  // namespace

QFont makeFont(Face face, double points, Style style) {
  QFont f;
  for (const auto& s : standIns) {
    if (s.face != face) continue;
    f.setFamilies(
        QStringList{QString::fromLatin1(s.families[0]), QString::fromLatin1(s.families[1])});
    f.setStyleHint(s.hint);
    f.setFixedPitch(s.hint == QFont::Monospace);
  }
  f.setPointSizeF(points);
  f.setBold(style.bold);
  f.setUnderline(style.underline);
  return f;
}

QFont defaultFont() { return makeFont(Face::MsSansSerif, 8); }

}  // namespace markka::ui
