// kuvagen: draws every picture of the game and writes it under the folder given
// as argument (the repository root): the title and options faces, the map and
// the window icon, which the program builds in as resources (listed in CMakeLists.txt),
// and the eighteen building bitmaps that the game reads from "rakennus kuvat"
// at run time.
//
//   QT_QPA_PLATFORM=offscreen kuvagen <root> [--png <folder>]
//
// --png also writes a PNG copy of each picture into the folder, for looking at
// them. Nothing is random, so a rerun with the same fonts writes the same files.
// A clickable caption that strays out of its hot spot makes the run fail.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <functional>
#include <numbers>

#include "piirto.h"

using namespace piirto;

namespace {

// Colours that the faces and the map share.
constexpr QRgb sky = 0xBDEFF5, land = 0x5DB94A, sea = 0x3B8AD8, sand = 0xE8D79A,
               dark_red = 0x8E1010, deep_blue = 0x0C2A9C, cream = 0xFFF6D8, white = 0xFFFFFF,
               ink_black = 0x202020, brown = 0x8A5428;

// Faces: headings in a heavy serif, the clickable captions hand-lettered.
constexpr const char* display = "URW Bookman";
constexpr const char* hand = "Comic Neue";
constexpr const char* sans = "Nimbus Sans";
constexpr const char* narrow = "Liberation Sans Narrow";

constexpr Ink red_letters{dark_red, cream, 5};
constexpr Ink blue_letters{deep_blue, white, 5};

int faults = 0;

// Paints a caption that the player clicks; it must lie wholly inside the
// transparent hot spot that the window puts over it.
void caption(QPainter& p, const QPainterPath& text, const Ink& style, const QRect& spot,
             const char* what) {
  if (!text.isEmpty() && QRectF(spot).contains(ink(p, text, style))) return;
  std::fprintf(stderr, "kuvagen: caption \"%s\" does not fit its hot spot\n", what);
  ++faults;
}

// One line of lettering centred on a point, at the given size.
QPainterPath centred(const char* text, const char* family, int px, QPointF centre) {
  return fitted({QString::fromUtf8(text)}, family, px,
                QRectF(centre - QPointF(150, 40), QSizeF(300, 80)));
}

// The area under a left-to-right curve, down to the given bottom.
QPainterPath below(QPainterPath curve, qreal bottom) {
  curve.lineTo(curve.currentPosition().x(), bottom);
  curve.lineTo(curve.elementAt(0).x, bottom);
  curve.closeSubpath();
  return curve;
}

void fill(QPainter& p, QRgb colour) { p.fillRect(p.window(), QColor(colour)); }

// A pair of small wave crests on water.
void wave(QPainter& p, QPointF at, qreal size, QRgb colour) {
  QPainterPath crest(at - QPointF(size, 0));
  crest.quadTo(at + QPointF(-size / 2, -size / 2), at);
  crest.quadTo(at + QPointF(size / 2, -size / 2), at + QPointF(size, 0));
  stroke(p, crest, colour, size / 4);
}

// ---------------------------------------------------------------- title face

constexpr QRect new_game_spot{160, 232, 121, 161}, options_spot{512, 16, 89, 89},
    leave_spot{424, 368, 209, 105};

void title(QPainter& p) {
  fill(p, sky);
  cloud(p, {492, 158}, 56);
  cloud(p, {590, 228}, 66);
  shape(p, below(smooth({{-10, 205}, {160, 198}, {330, 238}, {520, 296}, {650, 335}}, false), 490),
        land, 2);
  // Darker foreground at the lower left, where the yellow version text stands.
  shape(p, below(smooth({{-10, 408}, {120, 400}, {250, 420}, {362, 490}}, false), 490), 0x3E9C36,
        0);
  leaf_tree(p, {112, 292}, 56);
  spruce(p, {338, 300}, 52);
  spruce(p, {372, 318}, 40);

  QPainterPath shore = smooth({{508, 292}, {452, 336}, {402, 398}, {356, 490}}, false);
  stroke(p, shore, sand, 14);
  QPainterPath water = shore;
  water.lineTo(650, 490);
  water.lineTo(650, 292);
  shape(p, water, sea, 0);
  for (const QPointF at : {QPointF(560, 312), QPointF(612, 334), QPointF(476, 350),
                           QPointF(395, 462), QPointF(540, 340)})
    wave(p, at, 7, white);

  ink(p, fitted({"Markka", "huuma"}, display, 130, QRectF(14, 4, 470, 200), 4), red_letters);

  const QPointF hub = QRectF(options_spot).center();
  blob(p, hub, 42, 42, brown, 3);
  caption(p, fitted({"Asetuk-", "set"}, hand, 40, QRectF(hub - QPointF(33, 29), QSizeF(66, 58))),
          Ink{cream}, options_spot, "Asetukset");

  // The little house on the hill, with the start caption arched over and under it.
  const qreal mid = 220.5;
  shape(p, QRectF(233, 272, 8, 18), 0x9A4A2A);
  shape(p, QRectF(191, 300, 59, 46), 0xF29A38, 2);
  shape(p, QPolygonF({{181, 302}, {260, 302}, {mid, 266}}), 0xB4471F, 2);
  shape(p, QRectF(212, 318, 17, 28), 0x6E3B1C);
  for (const qreal x : {197.0, 233.0}) shape(p, QRectF(x, 311, 11, 11), 0xBFE6FF, 2);
  caption(p, arced("Aloita", face(hand, 31), {mid, 340}, 76, true), red_letters, new_game_spot,
          "Aloita");
  caption(p, arced("uusi peli", face(hand, 28), {mid, 290}, 86, false), red_letters, new_game_spot,
          "uusi peli");

  caption(p, fitted({"Poistu", "pelistä"}, hand, 60, QRectF(leave_spot), 4), blue_letters,
          leave_spot, "Poistu pelistä");
}

// -------------------------------------------------------------- options face

constexpr QRect money_spot{488, 40, 153, 113}, back_spot{248, 280, 137, 105};
constexpr QRgb cliff = 0x9ED97E, hill = 0x7CC95A;
constexpr QRgb meadow = 0x008000;  // the option buttons' own background, so they stand on it

void options(QPainter& p) {
  fill(p, sky);
  cloud(p, {404, 178}, 64);
  cloud(p, {250, 230}, 44);
  shape(
      p,
      below(smooth({{-10, 302}, {110, 288}, {225, 304}, {300, 342}, {420, 336}, {500, 296}}, false),
            490),
      hill, 2);
  blob(p, {316, 362}, 67, 20, sand, 0);
  blob(p, {316, 362}, 63, 17, sea, 2);
  wave(p, {296, 362}, 5, white);
  wave(p, {340, 366}, 5, white);
  spruce(p, {420, 346}, 44);
  spruce(p, {446, 340}, 54);
  // The meadow's edge stays above the option buttons (top 368) as far right as
  // they reach, so that their green boxes stand wholly on it.
  shape(
      p,
      below(
          smooth(
              {{-10, 366}, {120, 362}, {200, 364}, {250, 384}, {320, 396}, {420, 388}, {500, 372}},
              false),
          490),
      meadow, 0);

  // The cliff, with a strip of plain face under its caption for the money label.
  const QPolygonF edge({{492, 34},
                        {487, 62},
                        {490, 96},
                        {484, 128},
                        {486, 160},
                        {476, 200},
                        {480, 240},
                        {470, 290},
                        {474, 340},
                        {464, 400},
                        {466, 490}});
  shape(p, QPolygonF(edge) << QPointF(650, 490) << QPointF(650, 28), cliff, 2);
  // Shade along the rock's edge, clear of the strip where the money stands.
  QPolygonF shade = edge;
  for (qsizetype i = edge.size() - 1; i > 0; --i) shade << edge[i] + QPointF(12, 0);
  shape(p, shade, 0x8CCB6C, 0);
  line(p, {492, 33}, {650, 27}, 0x4E9A3A, 6);
  for (const QLineF crack :
       {QLineF(500, 232, 522, 252), QLineF(560, 300, 592, 310), QLineF(520, 382, 546, 402),
        QLineF(600, 420, 622, 446), QLineF(606, 222, 630, 236), QLineF(498, 300, 510, 330)})
    line(p, crack.p1(), crack.p2(), 0x6FB052, 3);

  ink(p, fitted({"Asetukset"}, display, 110, QRectF(14, 8, 450, 120), 4), red_letters);
  caption(
      p, fitted({"Aloitusrahan", "määrä"}, hand, 36, QRectF(money_spot).adjusted(4, 6, -6, -32), 2),
      red_letters, money_spot, "Aloitusrahan määrä");
  caption(p, fitted({"Poistu", "asetuksista"}, hand, 34, QRectF(250, 282, 133, 62), 2),
          blue_letters, back_spot, "Poistu asetuksista");
  ink(p, fitted({"Ilmoitukset:"}, hand, 40, QRectF(8, 304, 212, 52), 3), red_letters);
}

// ----------------------------------------------------------------------- map

constexpr Ink map_label{ink_black, white, 3.5};

QPainterPath island() {
  return smooth({{70, 60},   {104, 40},  {126, 24},  {170, 30},  {205, 16},  {250, 30},
                 {286, 34},  {318, 66},  {312, 100}, {338, 134}, {324, 170}, {306, 204},
                 {282, 222}, {268, 252}, {232, 262}, {205, 282}, {170, 270}, {130, 276},
                 {96, 258},  {78, 232},  {56, 198},  {68, 160},  {46, 128},  {56, 92}},
                true);
}

// Spruces in staggered rows over the rectangle, where the land allows.
void forest(QPainter& p, const QRectF& area, const QPainterPath& ground,
            const QPainterPath& river) {
  const QPainterPath wet = QPainterPathStroker(QPen(Qt::black, 16)).createStroke(river);
  for (int row = 0; area.top() + row * 9 <= area.bottom(); ++row)
    for (qreal x = area.left() + (row % 2) * 5; x <= area.right(); x += 10) {
      const QPointF base(x + (row * 3) % 4, area.top() + row * 9);
      if (ground.contains(base - QPointF(0, 12)) && ground.contains(base) && !wet.contains(base))
        spruce(p, base, 14, 0.7);
    }
}

// A town: three little houses, with its name above.
void town(QPainter& p, QPointF at, const char* name) {
  for (const QPointF offset : {QPointF(-7, 1), QPointF(0, -3), QPointF(7, 1)}) {
    const QPointF c = at + offset;
    shape(p, QRectF(c.x() - 3.5, c.y() - 3, 7, 6), cream, 1);
    shape(p, QPolygonF({c + QPointF(-5, -3), c + QPointF(5, -3), c + QPointF(0, -8)}), 0xC0392B, 1);
  }
  ink(p, centred(name, sans, 14, at - QPointF(0, 20)), map_label);
}

void map(QPainter& p) {
  fill(p, sea);
  const QPainterPath home = island();
  const std::initializer_list<std::pair<QPainterPath, QRgb>> neighbours = {
      {smooth({{398, 96}, {440, 70}, {530, 58}, {530, 244}, {452, 236}, {404, 202}, {384, 150}},
              true),
       0xCBC479},
      {smooth({{330, -20}, {530, -20}, {530, 34}, {460, 44}, {392, 32}, {352, 14}}, true),
       0xB4C9A6},
      {smooth({{-20, 236}, {40, 246}, {96, 268}, {124, 330}, {-20, 330}}, true), 0x93BF72}};
  QPainterPath all_land = home;
  for (const auto& [outline, colour] : neighbours) all_land.addPath(outline);
  for (int row = 0; row < 12; ++row)
    for (int x = 12 + (row % 2) * 17; x < 500; x += 34) {
      const QPointF at(x, 12 + row * 26);
      if (!all_land.intersects(QRectF(at - QPointF(8, 8), QSizeF(16, 12))))
        wave(p, at, 5, 0x8DC0EE);
    }
  for (const auto& [outline, colour] : neighbours) {
    stroke(p, outline, sand, 6);
    shape(p, outline, colour, 1.5);
  }
  stroke(p, home, sand, 7);
  shape(p, home, 0x6CBF50, 1.5);

  // The river runs from a hill lake in the north-east down to the south coast.
  const QPainterPath river =
      smooth({{286, 78}, {262, 120}, {234, 150}, {218, 190}, {226, 232}, {205, 282}}, false);
  for (const QPointF peak : {QPointF(300, 100), QPointF(314, 118), QPointF(296, 126)})
    shape(p, QPolygonF({peak + QPointF(-11, 16), peak, peak + QPointF(11, 16)}), 0x9A8A6A, 1.2);
  blob(p, {288, 74}, 10, 6, sea, 1.2);
  stroke(p, river, sea, 4);
  forest(p, QRectF(78, 92, 180, 44), home, river);  // the forests in the north
  forest(p, QRectF(66, 162, 64, 86), home, river);  // west of the town by the river

  town(p, {150, 64}, "North Back Woods");
  town(p, {170, 206}, "Hammer Field");
  blob(p, {428, 128}, 3, 3, ink_black, 0);
  ink(p, centred("Pegasus", sans, 11, {428, 116}), map_label);
  for (const auto& [name, at] :
       {std::pair{"Sun Rice", QPointF(458, 160)}, std::pair{"Routala", QPointF(440, 16)},
        std::pair{"Kaislamaa", QPointF(54, 284)}})
    ink(p, centred(name, display, 17, at), map_label);
  QFont italic = face(display, 18);
  italic.setItalic(true);
  QPainterPath meri;
  meri.addText(340, 272, italic, "Meri");
  ink(p, meri, Ink{white, sea, 0});

  // North arrow, "P" for pohjoinen.
  shape(p, QPolygonF({{478, 256}, {486, 284}, {478, 278}, {470, 284}}), white, 1.2);
  ink(p, centred("P", sans, 13, {478, 246}), Ink{white});
}

// ---------------------------------------------------------------------- icon

void icon(QPainter& p) {
  fill(p, 0x4C8EE0);
  p.fillRect(QRectF(0, 38, 50, 12), QColor(0x7F7A2E));
  shape(p, QRectF(11, 5, 4, 41), 0x7A4B26, 1);
  QPainterPath banner(QPointF(15, 7));
  banner.cubicTo(24, 4, 34, 11, 45, 8);
  banner.lineTo(45, 27);
  banner.cubicTo(34, 30, 24, 23, 15, 26);
  banner.closeSubpath();
  shape(p, banner, white, 1);
  for (const QLineF mark : {QLineF(20, 12, 28, 12), QLineF(20, 17, 39, 18), QLineF(20, 22, 33, 22)})
    line(p, mark.p1(), mark.p2(), 0x000000, 2.2);
  blob(p, {38, 12.5}, 2.2, 2.2, 0x000000, 0);
}

// ----------------------------------------------------------------- buildings

constexpr int lot_w = 217, lot_h = 113;
constexpr qreal ground = 82;

enum class Stage { built, developed, started, walls };  // walls: second month, roof missing
enum class Roof { gable, gambrel };
enum class Wall { plaster, planks, stones };

constexpr QRgb timber = 0xC9A165, stone = 0x9C9CA4, glass = 0xBFE6FF, soil = 0x8B5A2B;

// One building body: where it stands, its walls and roof, and its front.
struct House {
  qreal x, w, wall_h, roof_h;
  QRgb wall, roof;
  Roof roof_shape;
  Wall texture;
  int rows, cols;  // windows of the front
  qreal door_w, door_h;
  QRgb door;
};

QRectF walls(const House& h, qreal height) { return {h.x, ground - height, h.w, height}; }

QPolygonF roof(const House& h) {
  const qreal eave = ground - h.wall_h, l = h.x - 5, r = h.x + h.w + 5, top = eave - h.roof_h;
  if (h.roof_shape == Roof::gable) return {{l, eave}, {h.x + h.w / 2, top}, {r, eave}};
  return {{l, eave},
          {h.x + h.w * 0.1, top + h.roof_h * 0.45},
          {h.x + h.w * 0.3, top},
          {h.x + h.w * 0.7, top},
          {h.x + h.w * 0.9, top + h.roof_h * 0.45},
          {r, eave}};
}

// The walls up to the given height, boards or stones marked on them.
void body(QPainter& p, const House& h, qreal height) {
  const QRectF r = walls(h, height);
  shape(p, r, h.wall, 0);
  const QColor mark = QColor(h.wall).darker(125);
  p.setPen(QPen(mark, 1));
  if (h.texture == Wall::planks)
    for (qreal x = r.left() + 6; x < r.right(); x += 6)
      p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  if (h.texture == Wall::stones)
    for (int course = 0; ground - (course + 1) * 6 >= r.top() - 0.5; ++course) {
      const qreal y = ground - (course + 1) * 6;
      p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
      for (qreal x = r.left() + (course % 2 ? 5 : 10); x < r.right(); x += 10)
        p.drawLine(QPointF(x, y), QPointF(x, y + 6));
    }
  p.setPen(QPen(rim(h.wall), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

QRectF door(const House& h) {
  return {h.x + (h.w - h.door_w) / 2, ground - h.door_h, h.door_w, h.door_h};
}

// Door and windows; on a shell still being built they are bare holes.
void front(QPainter& p, const House& h, bool finished) {
  const QRgb hole = 0x3A3028;
  shape(p, door(h), finished ? h.door : hole, 1.5);
  for (int row = 0; row < h.rows; ++row)
    for (int col = 0; col < h.cols; ++col) {
      const QRectF pane(h.x + h.w * (col + 0.5) / h.cols - 5,
                        ground - h.wall_h + h.wall_h * (row + 0.5) / h.rows - 5, 10, 10);
      if (!pane.intersects(door(h).adjusted(-3, -3, 3, 0)))
        shape(p, pane, finished ? glass : hole, finished ? 2 : 1);
    }
}

void house(QPainter& p, const House& h) {
  body(p, h, h.wall_h);
  shape(p, roof(h), h.roof, 1.5);
  front(p, h, true);
}

// Poles, ledgers and a brace round the given area.
void scaffold(QPainter& p, const QRectF& area) {
  for (qreal x = area.left(); x <= area.right() + 0.5; x += area.width() / 2)
    line(p, {x, area.top()}, {x, area.bottom()}, 0x8A6A3A, 2);
  for (qreal y = area.bottom() - 12; y >= area.top(); y -= 12)
    line(p, {area.left() - 2, y}, {area.right() + 2, y}, timber, 3);
  line(p, area.bottomLeft(), {area.center().x(), area.top()}, 0x8A6A3A, 1.2);
}

// A building site: foundation and a few courses in the first month; the
// walls up under bare rafters in the second.
void site(QPainter& p, const House& h, Stage stage) {
  shape(p, QRectF(h.x - 3, ground - 3, h.w + 6, 6), 0xA8A8A8, 1);
  const bool shell = stage == Stage::walls;
  if (shell) {
    body(p, h, h.wall_h);
    front(p, h, false);
    const QPolygonF frame = roof(h);
    for (int i = 0; i + 1 < frame.size(); ++i) line(p, frame[i], frame[i + 1], 0x8A6A3A, 2.5);
    const qreal eave = ground - h.wall_h;
    for (qreal x = h.x + h.w / 6; x < h.x + h.w; x += h.w / 6)
      line(p, {x, eave}, {x, eave - h.roof_h * (1 - std::abs(x - h.x - h.w / 2) / (h.w / 2 + 5))},
           timber, 2);
  } else {
    body(p, h, h.wall_h * 0.3);
    for (const qreal x : {h.x + 1, h.x + h.w - 1})
      line(p, {x, ground}, {x, ground - h.wall_h}, 0x8A6A3A, 3);
    // Material waiting on the ground: stones or a stack of boards.
    for (int i = 0; i < 3; ++i) {
      const QPointF at(h.x - 24 + i * 7, ground + 14 - (i == 1) * 5);
      if (h.texture == Wall::stones)
        blob(p, at, 6, 4, stone, 1);
      else
        shape(p, QRectF(at.x() - 10, at.y() - 2, 26, 3.5), timber, 1);
    }
  }
  const qreal top = ground - h.wall_h * (shell ? 1.05 : 0.7);
  scaffold(p, QRectF(h.x + h.w * 0.62, top, h.w * 0.44, ground - top));
}

// The finished house, or its site while it is being built; true when finished.
bool build(QPainter& p, const House& h, Stage stage) {
  if (stage == Stage::started || stage == Stage::walls) {
    site(p, h, stage);
    return false;
  }
  house(p, h);
  return true;
}

void chimney(QPainter& p, QPointF foot, qreal height, bool smoking) {
  shape(p, QRectF(foot.x() - 4, foot.y() - height, 8, height), 0x8C6A5A, 1.2);
  if (smoking)
    for (int i = 0; i < 3; ++i)
      blob(p, foot + QPointF(5 + i * 7, -height - 2 - i * 2), 2.5 + i, 2 + i * 0.7, 0xD8D8D8, 0.8);
}

// Dug beds, planted with cabbages and carrots or still bare.
void beds(QPainter& p, const QRectF& area, bool planted) {
  for (int row = 0; row < 3; ++row) {
    const qreal y = area.top() + row * area.height() / 3;
    shape(p, QRectF(area.left() + row * 3, y + 2, area.width() - row * 6, area.height() / 3 - 3),
          soil, 1);
    for (qreal x = area.left() + 7 + row * 3; planted && x < area.right() - 5 - row * 3; x += 9) {
      const QPointF at(x, y + area.height() / 6);
      if (int(x) % 2)
        blob(p, at, 3.2, 2.6, 0x7CCB4A, 1);
      else
        shape(p, QPolygonF({at + QPointF(-2, -3), at + QPointF(2, -3), at + QPointF(0, 2)}),
              0xF08A24, 0.8);
    }
  }
}

void fence(QPainter& p, qreal from, qreal to, qreal y, qreal spacing) {
  line(p, {from, y - 7}, {to, y - 7}, 0xD8C6A0, 1.5);
  for (qreal x = from; x <= to; x += spacing) line(p, {x, y}, {x, y - 10}, 0xE8DCC0, 2);
}

void wheat(QPainter& p, const QRectF& area, bool ripe) {
  shape(p, area, ripe ? 0xE2C04A : soil, 1);
  for (qreal y = area.top() + 4; y < area.bottom(); y += 5)
    for (qreal x = area.left() + 3 + int(y) % 2 * 2; x < area.right() - 2; x += 4)
      line(p, {x, y}, {x + 0.5, y - (ripe ? 4 : 1.5)}, ripe ? 0xB08A20 : 0x7CCB4A, 1);
}

constexpr House shed{162,          40, 24, 13, 0xB23A26, 0x5A4030, Roof::gable,
                     Wall::planks, 0,  0,  12, 17,       0x5A3A20};
constexpr House bakery{156,           52, 30, 16, 0xF4EEDC, 0x9A5A30, Roof::gable,
                       Wall::plaster, 1,  2,  12, 18,       0x7A4A22};

void kasvimaa(QPainter& p, Stage stage) {
  const bool grown = stage == Stage::developed || stage == Stage::walls;
  if (!grown) {
    fence(p, 8, 150, ground + 2, 8);
    beds(p, QRectF(12, 86, 136, 24), stage == Stage::built);
    if (stage == Stage::built) {
      house(p, shed);
      // Scarecrow keeping the birds off.
      line(p, {80, 96}, {80, 70}, 0x7A4B26, 2);
      line(p, {70, 78}, {90, 78}, 0x7A4B26, 2);
      blob(p, {80, 68}, 4, 4, 0xF0D0A0, 1);
      shape(p, QRectF(75, 74, 10, 12), 0x3A6EC0, 1);
    } else {
      line(p, {172, 104}, {178, 78}, 0x7A4B26, 2);  // spade in the earth
      shape(p, QRectF(170, 100, 8, 8), 0x9A9A9A, 1);
    }
    return;
  }
  fence(p, 6, 88, ground + 2, 8);
  beds(p, QRectF(8, 86, 80, 24), true);
  wheat(p, QRectF(94, 84, 56, 24), stage == Stage::developed);
  if (build(p, bakery, stage)) {
    chimney(p, {170, ground - 36}, 10, true);
    blob(p, {182, 58}, 8, 4.5, 0xC8873A, 1);  // the bread sign
  }
}

constexpr House workshop{80,           82, 34, 20, 0xC08A4E, 0x5E6E46, Roof::gable,
                         Wall::planks, 1,  4,  22, 24,       0x5A3A20};
constexpr House big_workshop{58,           108, 38, 22, 0xC08A4E, 0x5E6E46, Roof::gable,
                             Wall::planks, 1,   6,  26, 28,       0x5A3A20};

void logs(QPainter& p, QPointF base, int rows) {
  for (int row = 0; row < rows; ++row)
    for (int i = 0; i < rows - row; ++i) {
      const QPointF c = base + QPointF(i * 9 + row * 4.5, -4 - row * 8);
      blob(p, c, 4.5, 4.5, 0xD9B07A, 1.2);
      blob(p, c, 1.5, 1.5, 0x9A6A3A, 0);
    }
}

// A saw blade hung on the gable: the workshop's sign.
void saw_sign(QPainter& p, QPointF at, qreal r) {
  QPolygonF teeth;
  for (int i = 0; i < 24; ++i) {
    const qreal a = i * std::numbers::pi / 12, len = i % 2 ? r : r * 0.8;
    teeth << at + QPointF(std::cos(a), std::sin(a)) * len;
  }
  shape(p, teeth, 0xC8CCD4, 1);
  blob(p, at, r * 0.25, r * 0.25, 0x555555, 0);
}

void puupaja(QPainter& p, Stage stage) {
  const bool big = stage == Stage::developed;
  const House& h = big ? big_workshop : workshop;
  logs(p, {8, ground + 10}, big ? 4 : 3);
  if (!build(p, h, stage)) return;
  saw_sign(p, {h.x + h.w / 2, ground - h.wall_h - h.roof_h * 0.4}, 6);
  // Sawhorse with a log across it.
  for (const qreal x : {180.0, 200.0})
    line(p, {x - 4, ground + 14}, {x + 4, ground + 2}, 0x7A4B26, 2);
  shape(p, QRectF(172, ground - 1, 36, 6), 0xD9B07A, 1.2);
  if (big) {  // lean-to full of sawn boards
    shape(p, QPolygonF({{166, ground}, {166, ground - 28}, {212, ground - 18}, {212, ground}}),
          0xA87440, 1.5);
    for (qreal y = ground - 4; y > ground - 16; y -= 4)
      shape(p, QRectF(170, y - 3, 38, 3), timber, 0.8);
  }
}

constexpr House inn{56, 106, 38, 17, 0xE8C872, 0xB23A26, Roof::gable, Wall::plaster,
                    2,  5,   14, 20, 0x6E3B1C};

void majatalo(QPainter& p, Stage stage) {
  if (!build(p, inn, stage)) return;
  chimney(p, {78, ground - 44}, 10, true);
  // A hanging sign with a mug of beer on a bracket by the corner.
  line(p, {162, 52}, {182, 52}, 0x3A2A1A, 2);
  shape(p, QRectF(168, 55, 18, 14), 0xF4E4B0, 1.2);
  shape(p, QRectF(173, 58, 7, 8), 0xE0A020, 1);
  blob(p, {182, 62}, 2, 2.5, 0xF4E4B0, 1);
  shape(p, QRectF(20, 92, 26, 4), 0x9A6A3A, 1);  // bench
  for (const qreal x : {23.0, 43.0}) line(p, {x, 96}, {x, 101}, 0x7A4B26, 2);
}

constexpr House barn{68,           82, 34, 26, 0xA8322A, 0x4A4A52, Roof::gambrel,
                     Wall::planks, 0,  0,  26, 26,       0x8A2A22};

void cow(QPainter& p, QPointF at, bool facing_left) {
  const qreal s = facing_left ? -1 : 1;
  for (const qreal dx : {-7.0, -3.0, 4.0, 8.0})
    line(p, at + QPointF(dx * s, 3), at + QPointF(dx * s, 10), 0x303030, 2);
  blob(p, at, 11, 6, white, 1.2);
  blob(p, at + QPointF(-3 * s, -1), 3.5, 2.5, 0x303030, 0);
  blob(p, at + QPointF(5 * s, 2), 2.5, 2, 0x303030, 0);
  blob(p, at + QPointF(13 * s, -3), 4.5, 3.5, white, 1.2);
  blob(p, at + QPointF(16 * s, -2), 2, 1.5, 0xF0A0A0, 0);
}

void karjafarmi(QPainter& p, Stage stage) {
  if (build(p, barn, stage)) {
    const QRectF d = door(barn);
    line(p, d.topLeft(), d.bottomRight(), white, 2);
    line(p, d.topRight(), d.bottomLeft(), white, 2);
    shape(p, QRectF(barn.x + barn.w / 2 - 6, ground - barn.wall_h - 16, 12, 10), 0x8A2A22, 1.5);
    blob(p, {186, ground + 2}, 12, 9, 0xE2C04A, 1.2);  // hay
    cow(p, {30, ground + 12}, false);
    cow(p, {168, ground + 18}, true);
  }
  fence(p, 4, 212, lot_h - 2, stage == Stage::built ? 9 : 18);
}

constexpr House forge{76,           78, 34, 16, stone, 0x474A5E, Roof::gable,
                      Wall::stones, 1,  3,  18, 24,    0xF07A1A};
constexpr House big_forge{52,           112, 38, 18, stone, 0x474A5E, Roof::gable,
                          Wall::stones, 1,   5,  22, 28,    0xF07A1A};

void anvil(QPainter& p, QPointF at) {
  shape(p,
        QPolygonF({at + QPointF(-12, 0), at + QPointF(10, 0), at + QPointF(14, -3),
                   at + QPointF(6, -5), at + QPointF(-12, -5)}),
        0x3A3A44, 1);
  shape(p, QRectF(at.x() - 5, at.y(), 8, 9), 0x3A3A44, 1);
}

void rautaseppa(QPainter& p, Stage stage) {
  const bool big = stage == Stage::developed;
  const House& h = big ? big_forge : forge;
  const qreal eave = ground - h.wall_h;
  if (!build(p, h, stage)) {
    if (stage == Stage::walls)
      shape(p, QRectF(h.x + h.w - 18, eave - 10, 12, 10), stone, 1.2);  // the chimney begun
    return;
  }
  const qreal stacks[] = {h.x + 16, h.x + h.w - 14};  // the developed forge has two
  for (int i = big ? 0 : 1; i < 2; ++i) chimney(p, {stacks[i], eave - 4}, 14, true);
  const QRectF d = door(h);
  blob(p, {d.center().x(), d.bottom() - 6}, 5, 4, 0xFFD040, 0);  // the fire inside
  // Horseshoe over the door.
  QPainterPath shoe;
  shoe.arcMoveTo(QRectF(d.center().x() - 5, d.top() - 12, 10, 10), 200);
  shoe.arcTo(QRectF(d.center().x() - 5, d.top() - 12, 10, 10), 200, -220);
  stroke(p, shoe, 0x30303A, 2.5);
  anvil(p, {30, ground + 12});
  if (big)  // a rack of swords and spears for sale
    for (qreal x = 184; x <= 208; x += 6) {
      line(p, {x, ground + 10}, {x, ground - 22}, x < 196 ? 0xC8CCD4 : 0x7A4B26, 2);
      if (x >= 196)
        shape(p, QPolygonF({{x - 2.5, ground - 22}, {x + 2.5, ground - 22}, {x, ground - 29}}),
              0xC8CCD4, 0.8);
    }
}

// The empty lot: stakes and a string where a building could stand, and a sign.
void empty_lot(QPainter& p, Stage) {
  const QPolygonF plot({{48, 86}, {168, 86}, {182, 104}, {34, 104}});
  for (int i = 0; i < 4; ++i) {
    line(p, plot[i], plot[(i + 1) % 4], white, 1);
    line(p, plot[i], plot[i] - QPointF(0, 8), 0xD9B07A, 2.5);
  }
  line(p, {150, 82}, {150, 58}, 0x7A4B26, 3);
  shape(p, QRectF(122, 42, 56, 20), 0xF4E4B0, 1.5);
  ink(p, fitted({"Myytävänä"}, narrow, 12, QRectF(122, 42, 56, 20), 2), Ink{0x5A3A20});
}

struct Picture {
  const char* file;  // under "rakennus kuvat/"
  const char* caption;
  void (*draw)(QPainter&, Stage);
  Stage stage;
};

constexpr Picture buildings[] = {
    {"ei rakennusta.bmp", "Ei rakennusta", empty_lot, Stage::built},
    {"kasvimaa/kasvimaa valmis1.bmp", "Kasvimaa", kasvimaa, Stage::built},
    {"kasvimaa/kasvimaa valmis2.bmp", "Kasvimaa – kehitetty, leipomo", kasvimaa, Stage::developed},
    {"kasvimaa/kasvimaa kesken1.bmp", "Kasvimaa – rakenteilla", kasvimaa, Stage::started},
    {"kasvimaa/kasvimaa kesken2.bmp", "Kasvimaa – kehitys käynnissä", kasvimaa, Stage::walls},
    {"puupaja/puupaja valmis1.bmp", "Puupaja", puupaja, Stage::built},
    {"puupaja/puupaja valmis2.bmp", "Puupaja – kehitetty", puupaja, Stage::developed},
    {"puupaja/puupaja kesken1.bmp", "Puupaja – rakenteilla", puupaja, Stage::started},
    {"puupaja/puupaja kesken2.bmp", "Puupaja – rakenteilla, katto puuttuu", puupaja, Stage::walls},
    {"majatalo/majatalo valmis1.bmp", "Majatalo", majatalo, Stage::built},
    {"majatalo/majatalo kesken1.bmp", "Majatalo – rakenteilla", majatalo, Stage::started},
    {"majatalo/majatalo kesken2.bmp", "Majatalo – rakenteilla, katto puuttuu", majatalo,
     Stage::walls},
    {"karjafarmi/karjafarmi valmis1.bmp", "Karjafarmi", karjafarmi, Stage::built},
    {"karjafarmi/karjafarmi kesken1.bmp", "Karjafarmi – rakenteilla", karjafarmi, Stage::started},
    {"rautaseppä/rautaseppä valmis1.bmp", "Rautaseppä", rautaseppa, Stage::built},
    {"rautaseppä/rautaseppä valmis3.bmp", "Rautaseppä – kehitetty", rautaseppa, Stage::developed},
    {"rautaseppä/rautaseppä kesken1.bmp", "Rautaseppä – rakenteilla", rautaseppa, Stage::started},
    {"rautaseppä/rautaseppä kesken2.bmp", "Rautaseppä – rakenteilla, katto puuttuu", rautaseppa,
     Stage::walls},
};

// Sky, a far hill and grass, the building, and its caption across the top.
void lot(QPainter& p, const Picture& picture) {
  fill(p, 0xA8DAF6);
  shape(p, below(smooth({{-10, 70}, {70, 58}, {150, 66}, {230, 56}}, false), ground), 0x8CCB6A, 0);
  p.fillRect(QRectF(0, ground, lot_w, lot_h - ground), QColor(0x6DB84A));
  picture.draw(p, picture.stage);
  ink(p, fitted({QString::fromUtf8(picture.caption)}, narrow, 13, QRectF(2, 1, lot_w - 4, 17), 1),
      Ink{ink_black, white, 2.5});
}

// ------------------------------------------------------------------- writing

QImage paint(int w, int h, const std::function<void(QPainter&)>& draw) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.end();
  return image.convertToFormat(QImage::Format_RGB888);  // 24 bits a pixel in the files
}

bool write(const QImage& image, const QDir& root, const QString& path, const char* format,
           const QString& png_dir) {
  const QString file = root.filePath(path);
  bool ok = QDir().mkpath(QFileInfo(file).path()) && image.save(file, format, 90);
  if (!png_dir.isEmpty())
    ok = QDir().mkpath(png_dir) &&
         image.save(QDir(png_dir).filePath(QString(path).replace('/', '_') + ".png")) && ok;
  if (!ok) std::fprintf(stderr, "kuvagen: cannot write %s\n", file.toUtf8().constData());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const qsizetype png_at = args.indexOf("--png");
  if (args.size() != (png_at < 0 ? 2 : 4) || png_at == 1) {
    std::fprintf(stderr, "usage: kuvagen <root> [--png <folder>]\n");
    return 2;
  }
  const QDir root(args[1]);
  const QString png_dir = png_at < 0 ? QString() : args[png_at + 1];
  for (const char* family : {display, hand, sans, narrow}) require(family);

  bool ok = write(paint(640, 480, title), root, "resources/otsikko.bmp", "BMP", png_dir);
  ok = write(paint(640, 480, options), root, "resources/asetukset.bmp", "BMP", png_dir) && ok;
  ok = write(paint(500, 300, map), root, "resources/kartta.jpg", "JPG", png_dir) && ok;
  ok = write(paint(50, 50, icon), root, "resources/ikoni.bmp", "BMP", png_dir) && ok;
  for (const Picture& picture : buildings)
    ok = write(paint(lot_w, lot_h, [&](QPainter& p) { lot(p, picture); }), root,
               "rakennus kuvat/" + QString::fromUtf8(picture.file), "BMP", png_dir) &&
         ok;
  return ok && faults == 0 ? 0 : 1;
}
