#include "ui/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QStringList>
#include <QtEndian>
#include <array>

namespace markka::ui {
namespace {

struct StandIn {
  Face face;
  std::array<const char*, 2> families;  // the stand-in, then a fallback
  QFont::StyleHint hint;
};

// The display faces are picked so that the given captions fit their boxes.
constexpr std::array<StandIn, 4> standIns{{
    {Face::MsSansSerif, {"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif},
    {Face::TimesNewRoman, {"Liberation Serif", "DejaVu Serif"}, QFont::Serif},
    {Face::PipeDream, {"URW Gothic", "DejaVu Sans"}, QFont::Decorative},
    {Face::TempusSansItc, {"Comic Neue", "DejaVu Sans"}, QFont::Decorative},
}};

// "Fixedsys" is a bitmap face of one size: 8 x 16 pixel cells, regular and bold alike,
// whatever size a control names. The windows are laid out on that cell, and the texts
// padded with blanks line up only in a fixed-width face. Terminus has the same cell in
// regular and bold, among its bitmap sizes.
constexpr int fixedsysPixels = 16;
constexpr std::array<const char*, 2> fixedsysFiles{"fonts/opentype/terminus/terminus-normal.otb",
                                                   "fonts/opentype/terminus/terminus-bold.otb"};

// Qt registers a bitmap font file at its first size only, which in the Terminus files
// is the 12-pixel one; so the program loads each file itself, with the 16-pixel size
// moved to the front of the font's table of sizes (EBLC: an 8-byte head, then a 48-byte
// record a size). Empty when the data holds no such size.
QByteArray withSizeFirst(QByteArray font, int pixels) {
  const auto holds = [&](qsizetype offset, qsizetype length) {
    return offset >= 0 && offset + length <= font.size();
  };
  const auto u16 = [&](qsizetype o) { return qFromBigEndian<quint16>(font.constData() + o); };
  const auto u32 = [&](qsizetype o) { return qFromBigEndian<quint32>(font.constData() + o); };
  constexpr qsizetype record = 48, heightInRecord = 45;
  const int tables = holds(4, 2) ? u16(4) : 0;
  for (int i = 0; i < tables && holds(12 + 16 * i, 16); ++i) {
    const qsizetype entry = 12 + 16 * i;  // tag, checksum, offset, length
    if (font.mid(entry, 4) != "EBLC") continue;
    const qsizetype eblc = u32(entry + 8);
    const qsizetype sizes = holds(eblc, 8) ? u32(eblc + 4) : 0;
    const qsizetype records = eblc + 8;
    for (qsizetype k = 0; k < sizes && holds(records + record * k, record); ++k) {
      const qsizetype size = records + record * k;
      if (static_cast<unsigned char>(font[size + heightInRecord]) != pixels) continue;
      const QByteArray front = font.mid(records, record);
      font.replace(records, record, font.mid(size, record));
      font.replace(size, record, front);
      return font;
    }
  }
  return {};
}

// Without those files the outline Terminus stands in: the same cell, drawn smoothed.
QStringList fixedsysFamilies() {
  static const QStringList families = [] {
    bool loaded = true;
    for (const char* name : fixedsysFiles) {
      QFile file(QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(name)));
      QByteArray font;
      if (file.open(QIODevice::ReadOnly)) font = withSizeFirst(file.readAll(), fixedsysPixels);
      loaded = !font.isEmpty() && QFontDatabase::addApplicationFontFromData(font) >= 0 && loaded;
    }
    if (!loaded)
      qWarning("Terminus bitmap faces (fonts-terminus-otb) not found; texts are drawn smoothed");
    QStringList list{QStringLiteral("Terminus (TTF)"), QStringLiteral("DejaVu Sans Mono")};
    if (loaded) list.prepend(QStringLiteral("Terminus"));
    return list;
  }();
  return families;
}

}  // namespace

QFont makeFont(Face face, double points, Style style) {
  QFont f;
  if (face == Face::Fixedsys) {
    f.setFamilies(fixedsysFamilies());
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(fixedsysPixels);
  } else {
    for (const auto& s : standIns) {
      if (s.face != face) continue;
      f.setFamilies(
          QStringList{QString::fromLatin1(s.families[0]), QString::fromLatin1(s.families[1])});
      f.setStyleHint(s.hint);
    }
    f.setPointSizeF(points);
  }
  f.setBold(style.bold);
  f.setUnderline(style.underline);
  return f;
}

QFont defaultFont() { return makeFont(Face::MsSansSerif, 8); }

}  // namespace markka::ui
