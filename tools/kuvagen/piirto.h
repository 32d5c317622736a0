// Small drawing kit for the picture generator: lettering that fits a box or
// follows an arc, smooth outlines, and the few scenery elements (trees, clouds)
// that several pictures share. Everything is flat colour with a darker rim,
// which gives the pictures their hand-painted look.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace piirto {

// How lettering is painted: fill colour and an optional halo round the
// letters, so that a caption reads on whatever lies behind it.
struct Ink {
  QRgb fill;
  QRgb halo = 0;
  qreal halo_width = 0;
};

inline QFont face(const char* family, int px, QFont::Weight weight = QFont::Bold) {
  QFont font(QString::fromUtf8(family));
  font.setPixelSize(px);
  font.setWeight(weight);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Complains once per family that is missing here: a stand-in face would
// change every caption's size and place.
inline void require(const char* family) {
  const QFontInfo got(face(family, 12));
  if (!got.family().startsWith(QString::fromUtf8(family)))
    std::fprintf(stderr, "kuvagen: font \"%s\" missing, using \"%s\"\n", family,
                 got.family().toUtf8().constData());
}

// The lines, each centred, in the largest pixel size up to max_px at which
// the block fits the box less the margin, centred in the box.
inline QPainterPath fitted(const QStringList& lines, const char* family, int max_px,
                           const QRectF& box, qreal margin = 0) {
  const QRectF room = box.adjusted(margin, margin, -margin, -margin);
  for (int px = max_px; px > 4; --px) {
    const QFont font = face(family, px);
    const qreal step = QFontMetricsF(font).ascent() * 1.05;
    QPainterPath block;
    qreal baseline = 0;
    for (const QString& text : lines) {
      QPainterPath line;
      line.addText(0, baseline, font, text);
      block.addPath(line.translated(-line.boundingRect().center().x(), 0));
      baseline += step;
    }
    const QRectF bounds = block.boundingRect();
    if (bounds.width() <= room.width() && bounds.height() <= room.height())
      return block.translated(room.center() - bounds.center());
  }
  return {};
}

// The text along a circle round the centre with its baseline on the circle:
// over the centre the line bulges upwards, under it the line sags.
inline QPainterPath arced(const QString& text, const QFont& font, QPointF centre, qreal radius,
                          bool over) {
  const QFontMetricsF metrics(font);
  const qreal side = over ? 1 : -1;
  qreal along = -metrics.horizontalAdvance(text) / 2;
  QPainterPath path;
  for (const QChar letter : text) {
    const qreal advance = metrics.horizontalAdvance(letter);
    const qreal angle = (along + advance / 2) / radius;
    QPainterPath glyph;
    glyph.addText(-advance / 2, 0, font, QString(letter));
    QTransform place;
    place.translate(centre.x() + radius * std::sin(angle),
                    centre.y() - side * radius * std::cos(angle));
    place.rotateRadians(side * angle);
    path.addPath(place.map(glyph));
    along += advance;
  }
  return path;
}

// Paints lettering and returns the area its ink covers, halo included.
inline QRectF ink(QPainter& p, const QPainterPath& text, const Ink& style) {
  if (style.halo_width > 0)
    p.strokePath(text, QPen(QColor(style.halo), style.halo_width, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
  p.fillPath(text, QColor(style.fill));
  const qreal h = style.halo_width / 2;
  return text.boundingRect().adjusted(-h, -h, h, h);
}

// A smooth curve through the points (Catmull-Rom), for coasts, hills and rivers.
inline QPainterPath smooth(std::initializer_list<QPointF> points, bool closed) {
  const std::vector<QPointF> v(points);
  const int n = int(v.size());
  const auto at = [&](int i) { return closed ? v[(i + n) % n] : v[std::clamp(i, 0, n - 1)]; };
  QPainterPath path(v[0]);
  for (int i = 0; i < (closed ? n : n - 1); ++i)
    path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6,
                 at(i + 1));
  if (closed) path.closeSubpath();
  return path;
}

inline QColor rim(QRgb fill) { return QColor(fill).darker(165); }

// A filled shape with a darker rim of its own colour (no rim for width 0).
inline void shape(QPainter& p, const QPainterPath& path, QRgb fill, qreal rim_width = 1.5) {
  p.setPen(rim_width > 0 ? QPen(rim(fill), rim_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                         : QPen(Qt::NoPen));
  p.setBrush(QColor(fill));
  p.drawPath(path);
}

inline void shape(QPainter& p, const QPolygonF& polygon, QRgb fill, qreal rim_width = 1.5) {
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  shape(p, path, fill, rim_width);
}

inline void shape(QPainter& p, const QRectF& rect, QRgb fill, qreal rim_width = 1.5) {
  shape(p, QPolygonF(rect), fill, rim_width);
}

inline void blob(QPainter& p, QPointF centre, qreal rx, qreal ry, QRgb fill,
                 qreal rim_width = 1.5) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  shape(p, path, fill, rim_width);
}

inline void stroke(QPainter& p, const QPainterPath& path, QRgb colour, qreal width) {
  p.strokePath(path, QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

inline void line(QPainter& p, QPointF a, QPointF b, QRgb colour, qreal width) {
  QPainterPath path(a);
  path.lineTo(b);
  stroke(p, path, colour, width);
}

constexpr QRgb trunk = 0x7A4B26, needles = 0x2E7D3A, leaves = 0x4FA83C, cloud_white = 0xFFFFFF;

// A spruce of the given height standing at base: three tiers on a stub of trunk.
inline void spruce(QPainter& p, QPointF base, qreal height, qreal rim_width = 1) {
  const qreal w = height * 0.55;
  shape(p, QRectF(base.x() - w * 0.08, base.y() - height * 0.2, w * 0.16, height * 0.2), trunk, 0);
  for (int tier = 0; tier < 3; ++tier) {
    const qreal bottom = base.y() - height * (0.12 + 0.25 * tier);
    const qreal half = w / 2 * (1 - 0.22 * tier);
    shape(p,
          QPolygonF({{base.x() - half, bottom},
                     {base.x() + half, bottom},
                     {base.x(), bottom - height * 0.45}}),
          needles, rim_width);
  }
}

// A round-crowned leaf tree of the given height standing at base.
inline void leaf_tree(QPainter& p, QPointF base, qreal height) {
  shape(p, QRectF(base.x() - height * 0.06, base.y() - height * 0.45, height * 0.12, height * 0.45),
        trunk);
  blob(p, {base.x(), base.y() - height * 0.68}, height * 0.3, height * 0.32, leaves);
}

// A cloud of four puffs, size wide.
inline void cloud(QPainter& p, QPointF centre, qreal size) {
  QPainterPath puffs;
  puffs.setFillRule(Qt::WindingFill);
  const qreal r = size / 5;
  for (const QPointF offset :
       {QPointF(-1.4, 0.3), QPointF(-0.5, -0.4), QPointF(0.5, -0.2), QPointF(1.4, 0.3)})
    puffs.addEllipse(centre + offset * r, r * 1.1, r * 0.9);
  shape(p, puffs.simplified(), cloud_white, 1.5);
}

}  // namespace piirto
