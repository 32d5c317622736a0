#include "ui/fonts.h"

#include <QStringList>
#include <array>

namespace markka::ui {
namespace {

struct StandIn {
  Face face;
  std::array<const char*, 2> families;  // the stand-in, then a fallback
  QFont::StyleHint hint;
  const char* boldFamily;  // where the stand-in has no bold face of its own
};

// "Fixedsys" needs a fixed-width face so that texts padded with blanks line up.
// The display faces are picked so that the given captions fit their boxes.
constexpr std::array<StandIn, 5> standIns{{
    {Face::MsSansSerif, {"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, nullptr},
    {Face::Fixedsys, {"Terminus (TTF)", "DejaVu Sans Mono"}, QFont::Monospace, "DejaVu Sans Mono"},
    {Face::TimesNewRoman, {"Liberation Serif", "DejaVu Serif"}, QFont::Serif, nullptr},
    {Face::PipeDream, {"URW Gothic", "DejaVu Sans"}, QFont::Decorative, nullptr},
    {Face::TempusSansItc, {"Comic Neue", "DejaVu Sans"}, QFont::Decorative, nullptr},
}};

}  // namespace

QFont makeFont(Face face, double points, Style style) {
  QFont f;
  for (const auto& s : standIns) {
    if (s.face != face) continue;
    const char* first = style.bold && s.boldFamily ? s.boldFamily : s.families[0];
    f.setFamilies(
        QStringList{QString::fromLatin1(first), QString::fromLatin1(s.families[1])});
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
